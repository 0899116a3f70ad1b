#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/utilities/LightDirection.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"

namespace core {
namespace {

TEST(LightDirectionTest, PrintsTheOppositeOfItsForward) {
  platform::Engine engine(std::make_shared<platform::ManualClock>());
  const auto light = platform::SceneObject::Create("Sun");
  platform::LogCapture capture;
  light->AddComponent<LightDirection>()->PrintLightDirection();
  // Facing forward (z), so the light comes from -z; the zeros keep their sign.
  EXPECT_EQ(capture.Infos(), (std::vector<std::string>{"-0, -0, -1"}));
}

}  // namespace
}  // namespace core
