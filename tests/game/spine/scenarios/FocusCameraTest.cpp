/*
 * Runs the FocusCamera scenario step from its JSON description against a scene with one camera and
 * one target, and checks how it ends. RunStep turns the JSON into a step and starts it in a
 * sequence machine; the step then finds the camera controller and the dimensions through lookups
 * that the fixture points at its own members. Failures are checked both on the machine and in the
 * captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraTarget.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "game/spine/SpineTypes.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/camera/Camera.h"

namespace project {
namespace {

// Initialised before main starts, so the types are registered once, ahead of every test in the
// program.
const bool registered = [] {
  core::UseServiceTypes();
  UseSpineTypes();
  return true;
}();

core::SequenceSSMPtr RunStep(const nlohmann::json& data) {
  core::ScenarioStepSlot<core::ScenarioStep> slot;
  slot.ReadDesignerFields(data, "step.json");
  // Runs a copy of the parsed step, since the slot goes away on return while the machine is handed
  // to the caller.
  return core::SequenceSSM::CreateAndRun({slot.Get()->Copy()});
}

// A world camera with one target tagged "Home".
class FocusCameraTest : public ::testing::Test {
 protected:
  FocusCameraTest() {
    const auto cameraObject = platform::SceneObject::Create("WorldCamera");
    camera = cameraObject->AddComponent<platform::Camera>();
    cameraObject->AddComponent<core::CameraMovementController>();
    home = platform::SceneObject::Create("Home");
    home->GetTransform().SetPosition({4, 0, 2});
    home->AddComponent<core::CameraTarget>()->cameraTargetTag = "Home";
    // The source is set and the camera and target exist before Initialize is called, so the
    // controller starts with a complete scene.
    core::CameraControllerLookup::SetSource([this] { return controller; });
    controller->Initialize();
    core::DimensionsUtility::SetSource(core::DimensionName::Game, [this] { return game; });
    core::DimensionsUtility::SetSource(core::DimensionName::GameTemp, [this] { return gameTemp; });
  }
  ~FocusCameraTest() override {
    // Both lookups hold lambdas that capture this, so they are cleared before the members they
    // return are destroyed.
    core::CameraControllerLookup::SetSource(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::LogCapture log;
  std::shared_ptr<platform::Camera> camera;
  std::shared_ptr<platform::SceneObject> home;
  std::shared_ptr<core::CameraController> controller = std::make_shared<core::CameraController>();
  // Both dimensions stay empty, so a search for any entity, such as "Hero", must fail.
  std::shared_ptr<core::Dimension> game = std::make_shared<core::Dimension>(core::DimensionName::Game);
  std::shared_ptr<core::Dimension> gameTemp = std::make_shared<core::Dimension>(core::DimensionName::GameTemp);
};

TEST_F(FocusCameraTest, AMissingTargetOrEntityIsLoggedAndFailsTheStep) {
  struct Case {
    nlohmann::json step;
    const char* error;
  };
  // One case for each way to name the target: by camera tag, or by the config of an entity.
  const Case cases[] = {
      {{{"kind", "FocusCamera"}, {"findByTarget", true}, {"targetTag", "Shop"}}, "Shop, – нет такой цели для камеры с таким тэгом"},
      {{{"kind", "FocusCamera"}, {"config", "Hero"}}, "Hero, – нет такой Entity ни в одном из Game dimensions"},
  };
  for (const Case& c : cases) {
    // The log is shared by all cases, and each one expects exactly one message.
    log.Clear();
    const auto machine = RunStep(c.step);
    EXPECT_TRUE(machine->IsFailed()) << c.error;
    // The step fails without an error on the machine; the log is the only place that tells why.
    EXPECT_FALSE(machine->HasError()) << c.error;
    ASSERT_EQ(log.Errors().size(), 1u) << c.error;
    EXPECT_EQ(log.Errors()[0], c.error);
  }
}

TEST_F(FocusCameraTest, AKnownTargetIsFocusedByTheCamerasState) {
  // The tag matches the fixture's target, and the machine is complete without a single engine
  // tick.
  const auto machine = RunStep({{"kind", "FocusCamera"}, {"findByTarget", true}, {"targetTag", "Home"}, {"instantFocus", true}});
  EXPECT_TRUE(machine->IsCompleted());
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project
