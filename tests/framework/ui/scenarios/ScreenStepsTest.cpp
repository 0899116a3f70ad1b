/*
 * Checks the scenario steps and the trigger that deal with screens: showing one, hiding one,
 * waiting until none is open, and firing once the player is back in the game view. Steps are read
 * from JSON as designer data and run in sequence machines of their own. The fixture publishes a
 * game dimension, a message broker and an in-game session through global sources and makes a
 * screen manager with a single finance screen. Shows and hides act at once, while a pending wait
 * ends on an engine tick, so the tests look both before and after one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"
#include "framework/services/scenarios/ScenarioTrigger.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/screens/UiManager.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

// Reads a step the way a designer field does and returns a copy of what the slot holds. The cast
// itself checks nothing, so T must fit the kind named in the data.
template <class T = ScenarioStep>
std::shared_ptr<T> Read(const json& data) {
  ScenarioStepSlot<T> slot;
  slot.ReadDesignerFields(data, "step.json");
  return std::static_pointer_cast<T>(slot.Get()->Copy());
}

// A running game in game with the screen manager and its finance screen.
class ScreenStepsTest : public AssetWorld {
 protected:
  ScreenStepsTest() {
    DimensionsUtility::SetSource(DimensionName::Game, [this] { return game; });
    DimensionsUtility::SetBrokerSource(DimensionName::Game, [this] { return broker; });
    Dimension::SetCurrent(game);
    // The screen file has to exist before the prototype below is read, because the manager's
    // registry loads its templates during that read.
    WriteJson("screens/Finance.json", json::parse(R"({"name": "Finance", "components": [{"kind": "UiElementWithType",
        "fields": {"uiElementType": "Finance"}}, {"kind": "NotifyParentsOnShowOnHide"}]})"));
    const auto prototype = platform::TemplateReader::Read(json::parse(R"({"name": "UI", "components": [{"kind": "UiManager",
        "fields": {"expandedSafe": "Root", "expandedRaw": "Root", "scaledRaw": "Root", "elementInfos": [{"element": "screens/Finance.json"}]}}],
        "children": [{"name": "Root"}]})"),
                                                          "ui.json");
    platform::SceneObject::Instantiate(*prototype)->SetActive(true);
    manager = UiManager::Instance();
    manager->Initialize();
    session = ECF::CreateWithNewEntity<SessionController>(game);
    // The game view trigger fires in this state; with SessionState::None it keeps waiting, as the
    // second test shows.
    session->SetSessionState(SessionState::InGame);
    RunningSession::SetControllerSource([this] { return session; });
    RunningSession::SetActiveSource([] { return true; });
  }
  // The sources are global and most of them hold this, so they are cleared here to keep later
  // tests from calling into a dead fixture.
  ~ScreenStepsTest() override {
    RunningSession::SetControllerSource(nullptr);
    RunningSession::SetActiveSource(nullptr);
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
  }
  bool FinanceShowing() const { return manager->IsShowing(UiElementType::Finance); }

  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<UiManager> manager;
  std::shared_ptr<SessionController> session;
};

TEST_F(ScreenStepsTest, TheGameViewWaitsEndInTheFirstFrameAfterTheScreenCloses) {
  // The show takes effect inside CreateAndRun, so the screen is up before the first tick.
  SequenceSSM::CreateAndRun({Read(json{{"kind", "ShowUiStep"}, {"uiElementType", "Finance"}})});
  ASSERT_TRUE(FinanceShowing());
  const auto waiting = SequenceSSM::CreateAndRun({Read(json{{"kind", "WaitForNoScreensOpened"}})});
  const auto trigger = Read<ScenarioTrigger>(json{{"kind", "OnGameViewScreenTrigger"}});
  int fired = 0;
  trigger->AddOnTrigger([&fired] { ++fired; });
  trigger->Enable(nullptr);
  // A tick passes with the screen still open: neither the trigger nor the waiting step may react
  // to time alone.
  engine.Tick(0.016f);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(waiting->IsFinished());

  // The hide closes the screen at once, but the counter stays at 0 until the next tick, then goes
  // to 1 and stays there on the tick after.
  SequenceSSM::CreateAndRun({Read(json{{"kind", "HideUiStep"}, {"uiElementType", "Finance"}})});
  EXPECT_FALSE(FinanceShowing());
  EXPECT_EQ(fired, 0) << "not inside the hide";
  engine.Tick(0.016f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(waiting->IsCompleted());
  engine.Tick(0.016f);
  EXPECT_EQ(fired, 1) << "once";

  // In the game view already: at once.
  const auto atOnce = Read<ScenarioTrigger>(json{{"kind", "OnGameViewScreenTrigger"}});
  // The counter is shared with the first trigger and stands at 1, so firing inside Enable makes it
  // 2 with no tick between.
  atOnce->AddOnTrigger([&fired] { ++fired; });
  atOnce->Enable(nullptr);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(SequenceSSM::CreateAndRun({Read(json{{"kind", "WaitForNoScreensOpened"}})})->IsCompleted());
}

TEST_F(ScreenStepsTest, AScreenWaitCancelledFailsAndAnUnknownShowShowsNothing) {
  SequenceSSM::CreateAndRun({Read(json{{"kind", "ShowUiStep"}, {"uiElementType", "Finance"}})});
  const auto waiting = SequenceSSM::CreateAndRun({Read(json{{"kind", "WaitForNoScreensOpened"}})});
  // An interrupt ends the wait as failed but leaves no error, so callers can tell a cancel from a
  // fault.
  waiting->Interrupt("Cancel");
  EXPECT_TRUE(waiting->IsFailed());
  EXPECT_FALSE(waiting->HasError());

  SequenceSSM::CreateAndRun({Read(json{{"kind", "HideUiStep"}, {"uiElementType", "Finance"}})});
  // Without a uiElementType the step still completes, so a sequence that contains it goes on.
  EXPECT_TRUE(SequenceSSM::CreateAndRun({Read(json{{"kind", "ShowUiStep"}})})->IsCompleted());
  EXPECT_FALSE(FinanceShowing());

  // Out of the game the view trigger waits.
  session->SetSessionState(SessionState::None);
  const auto trigger = Read<ScenarioTrigger>(json{{"kind", "OnGameViewScreenTrigger"}});
  int fired = 0;
  trigger->AddOnTrigger([&fired] { ++fired; });
  // No screen is open here, so the session state is what holds the trigger back.
  trigger->Enable(nullptr);
  engine.Tick(0.016f);
  EXPECT_EQ(fired, 0);
  trigger->Cancel();
  // The state the trigger waited for is now reached, so a count of 0 after the tick proves that
  // Cancel ended it.
  session->SetSessionState(SessionState::InGame);
  engine.Tick(0.016f);
  EXPECT_EQ(fired, 0) << "cancelled";
}

}  // namespace
}  // namespace core::testing
