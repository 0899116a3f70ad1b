/*
 * Checks the draw commands that a particle emitter and a two-colour gradient produce. Each test
 * builds a panel under the fixture's canvas, sets fields on the component and reads back what the
 * harness draws, filtered by kind. Panels are placed in canvas units with y upwards, while command
 * rectangles count pixels from the top left, so an expected y is 500 less the panel's top edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/particles/ParticleSystem.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

class ParticlesAndGradientTest : public testing::UiTest {
 protected:
  std::vector<DrawCommand> DrawnBy(DrawKind kind) {
    std::vector<DrawCommand> drawn;
    for (const auto& command : harness.Draw())
      if (command.kind == kind) drawn.push_back(command);
    return drawn;
  }
};

// The panel covers canvas (100, 100)-(150, 150): its centre is pixel (125, 375) on the 500 high screen.
TEST_F(ParticlesAndGradientTest, ParticlesFlyFromTheCentreForTheirLifetimeUpToTheCapAndStopClearsThem) {
  const auto object = Panel("Sparks", canvasObject, {0, 0}, {0, 0}, {100, 100}, {50, 50}, {0, 0});
  const auto particles = object->AddComponent<ParticleSystem>();
  particles->rate = 10;
  particles->lifetime = 1;
  particles->speed = 100;
  particles->size = 4;
  particles->maxParticles = 3;
  particles->startColor = {1, 0, 0, 1};
  particles->endColor = {1, 0, 0, 0};
  harness.Layout();
  harness.Frames(3, 0.1f);
  EXPECT_EQ(particles->ParticleCount(), 0u) << "nothing before Play";

  particles->Play();
  harness.Frames(1, 0.1f);
  auto drawn = DrawnBy(DrawKind::SolidRect);
  ASSERT_EQ(drawn.size(), 1u);
  // One step of 0.1 s at rate 10 yields one particle, still at age zero and so in the unfaded
  // start colour. Its corner is the centre less half the size: 125 - 2 = 123 and 375 - 2 = 373.
  EXPECT_EQ(drawn[0].rect, (Rect{123, 373, 4, 4})) << "born at the centre";
  EXPECT_EQ(drawn[0].color, (Color{1, 0, 0, 1}));

  harness.Frames(1, 0.5f);
  EXPECT_EQ(particles->ParticleCount(), 3u) << "five more were due, the cap keeps three";
  drawn = DrawnBy(DrawKind::SolidRect);
  ASSERT_EQ(drawn.size(), 3u);
  // Half the size is added to get back from corner to centre. Only the distance is compared, which
  // leaves the direction of flight open.
  const float dx = drawn[0].rect.x + 2 - 125;
  const float dy = drawn[0].rect.y + 2 - 375;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 50, 0.01f) << "half a second at the speed";
  EXPECT_NEAR(drawn[0].color.a, 0.5f, 0.001f) << "half way to the end colour";

  // The oldest particle would reach age 1.1 here, past its lifetime of 1, which frees places under
  // the cap.
  harness.Frames(1, 0.6f);
  EXPECT_LE(particles->ParticleCount(), 3u);
  EXPECT_GT(particles->ParticleCount(), 0u) << "the first ones died, new ones came";
  particles->Stop();
  EXPECT_EQ(particles->ParticleCount(), 0u);
  harness.Frames(5, 0.1f);
  EXPECT_TRUE(DrawnBy(DrawKind::SolidRect).empty());
}

TEST_F(ParticlesAndGradientTest, AGradientDrawsBothEndsTintedAndFadedByItsGroups) {
  const auto object = Panel("Back", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0});
  canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
  const auto gradient = object->AddComponent<Gradient>();
  gradient->color1 = {1, 0, 0, 1};
  gradient->color2 = {0, 0, 1, 0.5f};
  gradient->color = {0.5f, 1, 1, 1};
  gradient->direction = GradientDirection::Horizontal;
  const auto drawn = DrawnBy(DrawKind::Gradient);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].rect, (Rect{0, 400, 200, 100}));
  // Tint and group alpha both multiply: red 1 x 0.5, alpha 1 x 0.5 at this end, alpha 0.5 x 0.5 =
  // 0.25 at the other.
  EXPECT_EQ(drawn[0].color, (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_EQ(drawn[0].secondColor, (Color{0, 0, 1, 0.25f}));
  EXPECT_EQ(drawn[0].gradientDirection, GradientDirection::Horizontal);
}

}  // namespace
}  // namespace platform
