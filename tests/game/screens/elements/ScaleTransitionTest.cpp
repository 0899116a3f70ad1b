/*
 * Builds a small button tree from JSON and steps a manually clocked engine to check how a press,
 * the disabled state and the normal state scale the transition's target.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "game/screens/elements/ScaleTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"

namespace project {
namespace {

TEST(ScaleTransitionTest, APressShrinksTheTargetInATenthOfASecondAndNormalGrowsItBack) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  // The target is named by "Face", the child object, so the scales checked below are the child's
  // and not the button's own.
  const auto tree = nlohmann::json::parse(R"({"name": "Play", "components": [{"kind": "ScaleTransition", "fields": {"target": "Face"}}],
      "children": [{"name": "Face", "components": [{"kind": "RectTransform"}]}]})");
  const auto button = platform::SceneObject::Instantiate(*platform::TemplateReader::Read(tree, "play.json"));
  button->SetActive(true);
  const auto transition = button->GetComponent<ScaleTransition>();
  const auto& face = button->Children()[0]->GetTransform();

  transition->OnPressed();
  engine.Tick(0.05f);
  EXPECT_LT(face.LocalScale().x, 1);
  EXPECT_GT(face.LocalScale().x, 0.95f);
  // The two ticks add up to 0.11 s, just past the tenth of a second, so the scale must stop
  // exactly at 0.95.
  engine.Tick(0.06f);
  EXPECT_FLOAT_EQ(face.LocalScale().x, 0.95f);
  EXPECT_FLOAT_EQ(face.LocalScale().y, 0.95f);
  // Pressing takes z to 0 as well, which is why the return to normal is checked on z too.
  EXPECT_FLOAT_EQ(face.LocalScale().z, 0);

  transition->OnDisabledState();
  engine.Tick(0.2f);
  EXPECT_FLOAT_EQ(face.LocalScale().x, 0.95f) << "a disabled button keeps its size";
  transition->OnNormal();
  engine.Tick(0.11f);
  EXPECT_FLOAT_EQ(face.LocalScale().x, 1);
  EXPECT_FLOAT_EQ(face.LocalScale().z, 1);
}

}  // namespace
}  // namespace project
