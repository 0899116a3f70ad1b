#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/services/ServiceTypes.h"
#include "framework/services/saves/SavePermission.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "game/spine/App.h"
#include "game/spine/SpineTypes.h"
#include "game/spine/cycle/GameCycleController.h"

namespace project {
namespace {

const bool registered = [] {
  core::UseServiceTypes();
  UseSpineTypes();
  return true;
}();

bool RunStep(const char* kind) {
  core::ScenarioStepSlot<core::ScenarioStep> slot;
  slot.ReadDesignerFields(nlohmann::json{{"kind", kind}}, "step.json");
  return slot.Get() && core::SequenceSSM::CreateAndRun({slot.Get()->Copy()})->IsCompleted();
}

// The tutorial's two save steps act on the application's game cycle, and the framework's way to allow
// saving again (a scenario forced to end) reaches the same flag.
TEST(SaveStepsTest, TheTutorialsSaveStepsAndAForcedEndSetTheGameCyclesFlag) {
  const auto cycle = std::make_shared<GameCycleController>();
  App::SetGameCycleController(cycle);
  ASSERT_TRUE(RunStep("ForbidSaveStep"));
  EXPECT_TRUE(cycle->IsSaveForbidden());
  ASSERT_TRUE(RunStep("AllowSaveStep"));
  EXPECT_FALSE(cycle->IsSaveForbidden());
  ASSERT_TRUE(RunStep("ForbidSaveStep"));
  core::SavePermission::Allow();
  EXPECT_FALSE(cycle->IsSaveForbidden());
  App::Disable();
  cycle->ForbidSave();
  core::SavePermission::Allow();
  EXPECT_TRUE(cycle->IsSaveForbidden()) << "a game cycle that is gone from the root is not reached";
}

}  // namespace
}  // namespace project
