/*
 * Runs the input waits of a tutorial as steps of a state machine and ends them with simulated
 * taps, back presses and interrupts. The fixture builds a canvas with two counted buttons and adds
 * the input controller and its restricted module to the harness's input object. A test finds a
 * tagged object through the controller, enters its wait, and checks whether the machine completed
 * or failed. The click counters are kept apart from the waits, so the tests can also tell what
 * reached the widgets. The captured log shows whether a wait reported an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/input/InputController.h"
#include "framework/services/input/RestrictedInputModule.h"
#include "framework/services/scenarios/ScenarioStepSlot.h"
#include "framework/services/scenarios/steps/WaitForAnyClickState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/input/ButtonInputObject.h"
#include "framework/ui/input/ClickInputObject.h"
#include "framework/ui/input/IClickable.h"
#include "platform/core/LogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/gestures/TouchGestures.h"
#include "platform/ui/widgets/Button.h"
#include "tests/platform/ui/UiTestTree.h"

namespace core {
namespace {

// A widget whose clicks the test makes.
class FakeClickable final : public platform::EngineComponent, public IClickable {
 public:
  // A clone gets a subject of its own, so subscribers of the original do not hear its clicks.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FakeClickable>(); }
  platform::Observable<platform::Unit> OnClick() override { return clicks.AsObservable(); }
  void Click() { clicks.OnNext(platform::Unit{}); }

 private:
  platform::Subject<platform::Unit> clicks;
};

// The scene's input controller over a canvas with an "Ok" button marked for the tutorial, a hint
// template beside it and another button.
class TutorialInputTest : public platform::testing::UiTest {
 protected:
  TutorialInputTest() {
    const auto inputObject = harness.Input().GetSceneObject();
    restricted = inputObject->AddComponent<RestrictedInputModule>();
    // Input starts out unrestricted; tests go through the controller to restrict it.
    restricted->SetEnabled(false);
    inputObject->AddComponent<platform::TouchGestures>();
    controller = inputObject->AddComponent<InputController>();
    ok = Box("Ok", canvasObject, {0, 0, 200, 100});
    okClicks = 0;
    // Counts on the button itself, independently of the input object that watches the same button.
    // The counters are initialized before this constructor body runs.
    ok->AddComponent<platform::Button>()->OnClick().AddListener([this] { ++okClicks; });
    other = Box("Other", canvasObject, {500, 0, 200, 100});
    other->AddComponent<platform::Button>()->OnClick().AddListener([this] { ++otherClicks; });
    hint = Box("Hint", canvasObject, {0, 150, 50, 50});
    hint->SetActive(false);
    button = ok->AddComponent<ButtonInputObject>();
    // The tag is what Enter looks the object up by, so it is set before the frame below runs.
    // Tests that add objects of their own keep this order.
    button->inputObjectTag = "Ok";
    harness.Layout();
    harness.Frames(1);
  }

  // Runs a machine with this wait as its single step, so the state of the machine is the state of
  // the wait. The tag must belong to an object the controller knows, as the result is used
  // unchecked.
  SequenceSSMPtr Enter(const std::string& tag) { return SequenceSSM::CreateAndRun({controller->GetInputObject(tag)->AsState()}); }
  void PressBack() {
    platform::BackKey::Press();
    // The press takes effect on a frame, so one is run before returning.
    harness.Frames(1);
  }

  std::shared_ptr<RestrictedInputModule> restricted;
  std::shared_ptr<InputController> controller;
  std::shared_ptr<platform::SceneObject> ok;
  std::shared_ptr<platform::SceneObject> other;
  std::shared_ptr<platform::SceneObject> hint;
  std::shared_ptr<ButtonInputObject> button;
  int okClicks = 0;
  int otherClicks = 0;
  platform::LogCapture log;
};

TEST_F(TutorialInputTest, AButtonObjectCountsClicksAndBackPressesWhileItsHintShows) {
  // Three interactions are needed: the two taps and the back press that follow.
  button->interactionsCount = 3;
  button->backButtonCounts = true;
  button->usePointer = true;
  // The template itself is inactive, yet the pointer made from it must be active and sit under the
  // given root.
  button->pointerTemplate = hint;
  button->pointerRoot = canvasObject;
  const auto machine = Enter("Ok");
  ASSERT_TRUE(button->Pointer());
  EXPECT_TRUE(button->Pointer()->ActiveSelf());
  EXPECT_EQ(button->Pointer()->Parent(), canvasObject);
  harness.Tap("Canvas/Ok");
  harness.Tap("Canvas/Ok");
  EXPECT_FALSE(machine->IsFinished());
  PressBack();
  EXPECT_TRUE(machine->IsCompleted()) << "two clicks and a back press";
  EXPECT_FALSE(button->Pointer()) << "the hint goes with the wait";
  // The count is reset when the wait ends, so the next entry does not start with old clicks.
  EXPECT_EQ(button->InteractionsMade(), 0);
  harness.Tap("Canvas/Ok");
  // The third tap came after the wait had completed and still reached the button.
  EXPECT_EQ(okClicks, 3) << "the button itself kept working";

  // Entered again it counts from zero; under restricted input the back key counts nothing.
  const auto again = Enter("Ok");
  controller->SwitchToRestricted();
  controller->AddAllowed(ok);
  PressBack();
  harness.Tap("Canvas/Ok");
  // Back presses still count for this object by its own setting, but restricted input holds this
  // one back, so just the tap on the allowed button is counted.
  EXPECT_EQ(button->InteractionsMade(), 1);
  again->Interrupt("Cancel");
  EXPECT_TRUE(again->IsFailed());
  // An interrupt ends the machine as failed without an error, and the count is reset here too.
  EXPECT_FALSE(again->HasError());
  EXPECT_EQ(button->InteractionsMade(), 0);
}

TEST_F(TutorialInputTest, AClickObjectCompletesAtItsCountAndFurtherClicksReachNothing) {
  const auto tile = Box("Tile", canvasObject, {300, 300, 50, 50});
  const auto clickable = tile->AddComponent<FakeClickable>();
  const auto clicks = tile->AddComponent<ClickInputObject>();
  clicks->inputObjectTag = "Tile";
  clicks->clickCount = 2;
  harness.Frames(1);
  const auto machine = Enter("Tile");
  clickable->Click();
  EXPECT_FALSE(machine->IsFinished());
  clickable->Click();
  EXPECT_TRUE(machine->IsCompleted());
  // The wait is already over, so this click must neither disturb the machine nor log anything.
  clickable->Click();
  // The message is evaluated only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TutorialInputTest, AnObjectWithoutItsWidgetLogsAndFails) {
  const auto bare = Box("Bare", canvasObject, {300, 300, 50, 50});
  // The box has no Button, so the wait has nothing to listen to. The box after it likewise has no
  // clickable.
  bare->AddComponent<ButtonInputObject>()->inputObjectTag = "NoButton";
  const auto alsoBare = Box("AlsoBare", canvasObject, {400, 300, 50, 50});
  alsoBare->AddComponent<ClickInputObject>()->inputObjectTag = "NoClicks";
  harness.Frames(1);
  // The failure is already there when Enter returns, with no frame in between.
  EXPECT_TRUE(Enter("NoButton")->IsFailed());
  EXPECT_TRUE(Enter("NoClicks")->IsFailed());
  const auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  // The message gives the tag first and then the name of the object, so a misconfigured object can
  // be found in the scene.
  EXPECT_EQ(errors[0], "NoButton, Bare – нет никакой кнопки");
  EXPECT_EQ(errors[1], "NoClicks, AlsoBare – нет компонента IClickable");
}

TEST_F(TutorialInputTest, InteractingWithAnObjectAllowsOnlyItThenLeavesInputRestricted) {
  ScenarioStepSlot<ScenarioStep> slot;
  slot.ReadDesignerFields(nlohmann::json{{"kind", "InteractWithObject"}, {"inputObjectTag", "Ok"}}, "step.json");
  // The machine runs a copy, so the step held in the slot stays as it was read.
  const auto machine = SequenceSSM::CreateAndRun({slot.Get()->Copy()});
  // Frames let the step get going; by then it must have restricted input and allowed its own
  // object.
  harness.Frames(2);
  EXPECT_TRUE(controller->IsRestricted());
  harness.Tap("Canvas/Other");
  EXPECT_EQ(otherClicks, 0) << "only the object of the step takes the pointer";
  harness.Tap("Canvas/Ok");
  EXPECT_EQ(okClicks, 1);
  harness.Frames(1);
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_TRUE(controller->IsRestricted()) << "a later step gives input back";
  // The step takes back the permission it gave, so the button does not stay usable while input
  // remains restricted.
  EXPECT_FALSE(restricted->IsAllowed(ok));
}

TEST_F(TutorialInputTest, TheAnyClickWaitEndsAtAPressAnywhereAndCleansUp) {
  const auto machine = SequenceSSM::CreateAndRun({std::make_shared<WaitForAnyClickState>()});
  harness.Frames(1);
  EXPECT_FALSE(machine->IsFinished());
  // No object is allowed, so the tap cannot click the other button, yet the wait must still notice
  // the press.
  controller->SwitchToRestricted();
  harness.Tap("Canvas/Other");
  harness.Frames(1);
  EXPECT_TRUE(machine->IsCompleted()) << "restricted input does not hide the press";
  EXPECT_EQ(otherClicks, 0);

  const auto cancelled = SequenceSSM::CreateAndRun({std::make_shared<WaitForAnyClickState>()});
  cancelled->Interrupt("Cancel");
  EXPECT_TRUE(cancelled->IsFailed());
  // A press after the interrupt must not turn the failed machine into a completed one, nor log an
  // error from a listener left behind.
  harness.Tap("Canvas/Other");
  harness.Frames(2);
  EXPECT_TRUE(cancelled->IsFailed());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace core
