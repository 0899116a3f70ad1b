/*
 * Checks that a behaviour on a scene object gathers the object's other JSON components into one
 * array and hands each entry back to the component whose id it names. The fixture builds one
 * object with two such components and the behaviour under test. The tests set fields on the
 * components, go through the behaviour's ToJson or FromJson, then look at the fields or at the
 * captured log. An entry naming an absent component is logged and passed over, while text of
 * another shape throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/foundation/serialization/json/JsonKeys.h"
#include "framework/foundation/serialization/json/JsonSerializableBehaviour.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/framework/foundation/serialization/TestJsonSerializableBehavior.h"

namespace core {
namespace {

using testing::OtherJsonComponent;
using testing::TestJsonSerializableBehavior;

class JsonSerializableBehaviourTest : public ::testing::Test {
 protected:
  // Declared first because members are built in order and destroyed in reverse: the engine exists
  // before the scene object and outlives it.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  std::shared_ptr<platform::SceneObject> object = platform::SceneObject::Create("Chest");
  // Added before other, and the array order follows: entry 0 is this component, entry 1 is other.
  std::shared_ptr<TestJsonSerializableBehavior> test = object->AddComponent<TestJsonSerializableBehavior>();
  std::shared_ptr<OtherJsonComponent> other = object->AddComponent<OtherJsonComponent>();
  std::shared_ptr<JsonSerializableBehaviour> behaviour = object->AddComponent<JsonSerializableBehaviour>();
};

TEST_F(JsonSerializableBehaviourTest, ToJsonListsTheCarriedComponentsInOrderWithTheirDataEmbedded) {
  test->intValue = 5;
  test->stringValue = "gold";
  test->testClasses = {{1, "a"}};
  other->flag = true;
  const nlohmann::json json = nlohmann::json::parse(behaviour->ToJson());
  ASSERT_TRUE(json.is_array());
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0][std::string(JsonKeys::EngineComponent)], "TestJsonSerializableBehavior");
  EXPECT_EQ(json[0][std::string(JsonKeys::Data)]["intValue"], 5);
  // The data is a nested object, not a string of escaped JSON, although a component's own ToJson
  // returns text.
  EXPECT_TRUE(json[0][std::string(JsonKeys::Data)].is_object());
  EXPECT_EQ(json[1][std::string(JsonKeys::EngineComponent)], "Other");
  EXPECT_EQ(json[1][std::string(JsonKeys::Data)]["flag"], true);
}

TEST_F(JsonSerializableBehaviourTest, FromJsonRoundTripsOntoAnotherObject) {
  test->intValue = 8;
  test->testClasses = {{2, "b"}, {3, "c"}};
  const std::string text = behaviour->ToJson();

  const auto target = platform::SceneObject::Create("Copy");
  const auto targetTest = target->AddComponent<TestJsonSerializableBehavior>();
  const auto targetOther = target->AddComponent<OtherJsonComponent>();
  target->AddComponent<JsonSerializableBehaviour>()->FromJson(text);
  EXPECT_EQ(targetTest->intValue, 8);
  EXPECT_EQ(targetTest->testClasses, test->testClasses);
  // other was never changed, so its entry carries false and the target keeps that value.
  EXPECT_FALSE(targetOther->flag);
}

TEST_F(JsonSerializableBehaviourTest, EmptyArrayChangesNothingAndLogsNothing) {
  test->intValue = 3;
  platform::LogCapture capture;
  behaviour->FromJson("[]");
  EXPECT_EQ(test->intValue, 3);
  EXPECT_TRUE(capture.Empty());
}

TEST_F(JsonSerializableBehaviourTest, MissingComponentIsLoggedAndTheRestStillApplied) {
  platform::LogCapture capture;
  // The unknown id comes first, so a true flag afterwards shows that the remaining entries are
  // still handled.
  behaviour->FromJson(R"([{"engineComponent": "Lamp", "data": {}},
                          {"engineComponent": "Other", "data": {"flag": true}}])");
  EXPECT_TRUE(other->flag);
  EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Chest – отсутствует компонент Lamp"}));
}

TEST_F(JsonSerializableBehaviourTest, JsonOfAnotherShapeRaises) {
  // Three failures at different depths: an object in place of the array, a number in place of an
  // entry, and text that ends too early. The middle one raises the platform's cast exception, not
  // one of the JSON library.
  EXPECT_THROW(behaviour->FromJson("{}"), nlohmann::json::exception);
  EXPECT_THROW(behaviour->FromJson("[1]"), platform::InvalidCastException);
  EXPECT_THROW(behaviour->FromJson("[{"), nlohmann::json::exception);
}

TEST_F(JsonSerializableBehaviourTest, PrintInConsoleLogsTheJson) {
  platform::LogCapture capture;
  behaviour->PrintInConsole();
  // ToJson runs a second time here, so the test also needs it to give the same text for unchanged
  // components.
  EXPECT_EQ(capture.Infos(), (std::vector<std::string>{behaviour->ToJson()}));
}

}  // namespace
}  // namespace core
