/*
 * Checks how input is routed in regular and restricted mode, how the back key walks its stack of
 * handlers, and how input objects are registered, found and completed. The fixture builds a small
 * UI tree whose objects write pointer events to one shared log, so a test compares whole event
 * sequences. In restricted mode a gate lets presses, drags and scrolls through only to allowed
 * objects and what lies below them. Input reaches the controller during frames, which is why tests
 * run a frame after a back key press or after creating an object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/services/input/IBackButtonHandler.h"
#include "framework/services/input/IRestricted.h"
#include "framework/services/input/InputController.h"
#include "framework/services/input/InputObject.h"
#include "framework/services/input/RestrictedInputModule.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IDropHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/gestures/TouchGestures.h"
#include "tests/platform/ui/UiTestTree.h"

namespace core {
namespace {

using Log = std::vector<std::string>;

// Writes each event it hears as "<object>.<event>".
class Recorder final : public platform::EngineComponent,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IPointerClickHandler,
                       public platform::IPointerEnterHandler,
                       public platform::IPointerExitHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler,
                       public platform::IDropHandler,
                       public platform::IScrollHandler {
 public:
  explicit Recorder(std::shared_ptr<Log> log) : log(std::move(log)) {}
  // The copy shares the log pointer, so a clone writes to the same log as its source.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<Recorder>(*this); }

  void OnPointerDown(platform::PointerEventData&) override { Record("down"); }
  void OnPointerUp(platform::PointerEventData&) override { Record("up"); }
  void OnPointerClick(platform::PointerEventData&) override { Record("click"); }
  void OnPointerEnter(platform::PointerEventData&) override { Record("enter"); }
  void OnPointerExit(platform::PointerEventData&) override { Record("exit"); }
  // Left silent so that the expected lists do not depend on how many moves a drag consists of.
  void OnDrag(platform::PointerEventData&) override {}
  void OnEndDrag(platform::PointerEventData&) override { Record("end-drag"); }
  void OnDrop(platform::PointerEventData&) override { Record("drop"); }
  void OnScroll(platform::PointerEventData&) override { Record("scroll"); }

 private:
  void Record(const char* event) { log->push_back(GetSceneObject()->Name() + "." + event); }
  std::shared_ptr<Log> log;
};

// Counts how often the gate tells the object it has become allowed or restricted.
class RestrictedProbe final : public platform::EngineComponent, public IRestricted {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RestrictedProbe>(*this); }
  void OnAllowed() override { ++allowed; }
  void OnRestricted() override { ++restricted; }
  int allowed = 0;
  int restricted = 0;
};

class NamedHandler final : public IBackButtonHandler {
 public:
  NamedHandler(std::string name, Log& log) : name(std::move(name)), log(log) {}
  void OnBackButton() override {
    log.push_back(name);
    // Runs while the handler is being served, which lets a test inspect or change the stack at
    // that moment.
    if (onServed) onServed();
  }
  std::string name;
  // A reference, so the log has to outlive the handler.
  Log& log;
  std::function<void()> onServed;
};

class TestInputObject final : public InputObject {
 public:
  explicit TestInputObject(std::string tag) { inputObjectTag = std::move(tag); }
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TestInputObject>(*this); }
  // Opens the completion call to the tests, standing in for the player's action.
  void Interact() { Complete(); }
  int purges = 0;

 protected:
  void OnEnter() override {}
  void Purge() override { ++purges; }
};

class InputControllerTest : public platform::testing::UiTest {
 protected:
  InputControllerTest() {
    const auto inputObject = harness.Input().GetSceneObject();
    restricted = inputObject->AddComponent<RestrictedInputModule>();
    // The gate starts switched off, so every test begins with regular input.
    restricted->SetEnabled(false);
    gestures = inputObject->AddComponent<platform::TouchGestures>();
    controller = inputObject->AddComponent<InputController>();
    // Child lies inside Allowed, and Other starts at x = 500 without touching them. Both boxes are
    // 200 wide, so a drag of 500 to the right from anywhere in Allowed (x 0 to 200) ends in Other
    // (500 to 700).
    allowed = Box("Allowed", canvasObject, {0, 0, 200, 200});
    child = Box("Child", allowed, {0, 0, 60, 60});
    other = Box("Other", canvasObject, {500, 0, 200, 200});
    for (const auto& object : {allowed, child, other}) object->AddComponent<Recorder>(log);
    harness.Layout();
    // One frame lets the new components start before the first input arrives.
    harness.Frames(1);
  }

  void PressBack() {
    // The press alone only marks the key; the controller notices it in the frame that follows.
    platform::BackKey::Press();
    harness.Frames(1);
  }

  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<RestrictedInputModule> restricted;
  std::shared_ptr<platform::TouchGestures> gestures;
  std::shared_ptr<InputController> controller;
  std::shared_ptr<platform::SceneObject> allowed;
  std::shared_ptr<platform::SceneObject> child;
  std::shared_ptr<platform::SceneObject> other;
};

struct DeliveryCase {
  const char* name;
  bool restrictedInput;
  const char* tapped;
  Log expected;
};

TEST_F(InputControllerTest, TapsUnderRegularAndRestrictedInput) {
  // Hover goes to the hit object and its parents, while down, up and click stay with the innermost
  // one, so a tap on Child gives Allowed only an enter and an exit. Other, when not allowed, hears
  // the enter and nothing of the press or of the exit at release.
  const std::vector<DeliveryCase> cases = {
      {"regular, other object", false, "Canvas/Other", {"Other.enter", "Other.down", "Other.up", "Other.click", "Other.exit"}},
      {"regular, child", false, "Canvas/Allowed/Child",
       {"Child.enter", "Allowed.enter", "Child.down", "Child.up", "Child.click", "Child.exit", "Allowed.exit"}},
      {"restricted, allowed object", true, "Canvas/Allowed", {"Allowed.enter", "Allowed.down", "Allowed.up", "Allowed.click", "Allowed.exit"}},
      {"restricted, below the allowed object", true, "Canvas/Allowed/Child",
       {"Child.enter", "Allowed.enter", "Child.down", "Child.up", "Child.click", "Child.exit", "Allowed.exit"}},
      {"restricted, other object: hover only", true, "Canvas/Other", {"Other.enter"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    log->clear();
    if (row.restrictedInput) {
      controller->SwitchToRestricted();
      // Added after the switch and again for each restricted row, since going back to regular
      // input empties the list.
      controller->AddAllowed(allowed);
    }
    harness.Tap(row.tapped);
    EXPECT_EQ(*log, row.expected);
    controller->SwitchToRegular();
  }
}

TEST_F(InputControllerTest, RestrictedDragScrollAndDropReachOnlyAllowedObjects) {
  controller->SwitchToRestricted();
  controller->AddAllowed(allowed);
  harness.Drag("Canvas/Allowed", {500, 0});
  // Allowed took the press and keeps the drag, so up and end-drag still go to it after the pointer
  // has left.
  EXPECT_EQ(*log, (Log{"Allowed.enter", "Allowed.down", "Allowed.exit", "Other.enter", "Allowed.up", "Allowed.end-drag"}))
      << "the drag ends on its own target; neither the drop nor the release exit reach the other object";

  log->clear();
  harness.Scroll("Canvas/Other", {0, 1});
  harness.Scroll("Canvas/Allowed/Child", {0, 1});
  EXPECT_EQ(std::count(log->begin(), log->end(), "Other.scroll"), 0);
  // Other is entered anew because the release before ended its hover without telling it. The
  // scroll over Child is heard by Child alone, although its parent is the object that was allowed.
  EXPECT_EQ(*log, (Log{"Other.enter", "Other.exit", "Child.enter", "Allowed.enter", "Child.scroll"}));

  // Null is refused, and Child passes through its parent without having been added itself.
  EXPECT_FALSE(restricted->IsAllowed(nullptr));
  EXPECT_TRUE(restricted->IsAllowed(child));
  EXPECT_FALSE(restricted->IsAllowed(other));
  EXPECT_FALSE(restricted->IsAllowed(canvasObject)) << "an ancestor of an allowed object is not allowed";
}

TEST_F(InputControllerTest, SwitchingTurnsGesturesAndTheGateOffAndOnAndRegularInputEmptiesTheAllowList) {
  // The probe sits on Child while only its parent is added and removed, so the notices have to
  // travel down the tree.
  const auto probe = child->AddComponent<RestrictedProbe>();
  controller->SwitchToRestricted();
  EXPECT_TRUE(controller->IsRestricted());
  EXPECT_FALSE(gestures->Enabled());
  controller->AddAllowed(allowed);
  controller->AddAllowed(allowed);
  EXPECT_EQ(probe->allowed, 1) << "an object allowed twice is told once";
  // Removing an object that was not on the list, or null, tells nobody.
  controller->RemoveAllowed(other);
  controller->RemoveAllowed(nullptr);
  EXPECT_EQ(probe->restricted, 0);
  // One removal is enough although the object was added twice: the list does not count additions.
  controller->RemoveAllowed(allowed);
  EXPECT_EQ(probe->restricted, 1);

  controller->AddAllowed(allowed);
  controller->SwitchToRegular();
  EXPECT_FALSE(controller->IsRestricted());
  EXPECT_TRUE(gestures->Enabled());
  EXPECT_EQ(restricted->AllowedCount(), 0u);
  EXPECT_EQ(probe->restricted, 1) << "regular input empties the list silently";

  // Restricted input starts again from an empty list, so the tap on the formerly allowed object
  // gives no click.
  controller->SwitchToRestricted();
  log->clear();
  harness.Tap("Canvas/Allowed");
  EXPECT_EQ(std::count(log->begin(), log->end(), "Allowed.click"), 0) << "nothing is allowed until allowed again";
}

TEST_F(InputControllerTest, BackKeyServesTheNewestHandlerTakingItOffTheStackFirst) {
  Log served;
  auto first = std::make_shared<NamedHandler>("first", served);
  auto second = std::make_shared<NamedHandler>("second", served);
  controller->AddBackButtonHandler(first);
  controller->AddBackButtonHandler(second);
  // Pushing a handler again neither duplicates it nor moves it to the top, so second is still the
  // newest.
  controller->AddBackButtonHandler(first);
  EXPECT_EQ(controller->BackButtonHandlerCount(), 2u) << "a handler already pushed keeps its place";

  // A handler that pushes another while served: the new one waits for the next press.
  auto late = std::make_shared<NamedHandler>("late", served);
  // While second is served only first remains, and late is then put on top of it. The following
  // presses therefore give late, then first, then nothing.
  second->onServed = [&] {
    EXPECT_EQ(controller->BackButtonHandlerCount(), 1u) << "off the stack before it runs";
    controller->AddBackButtonHandler(late);
  };
  PressBack();
  EXPECT_EQ(served, (Log{"second"}));
  PressBack();
  PressBack();
  PressBack();
  EXPECT_EQ(served, (Log{"second", "late", "first"})) << "an empty stack serves nothing";
  // A frame without a new press must not serve the last one again.
  harness.Frames(1);
  EXPECT_EQ(served.size(), 3u) << "one press is one frame's event";
}

TEST_F(InputControllerTest, BackKeyReachesTheStackBeforeOtherListenersAndNothingWhileRestricted) {
  Log heard;
  auto handler = std::make_shared<NamedHandler>("stack", heard);
  // The listener subscribes before the handler is pushed, so the stack's turn comes first by rule
  // and not by order of registration.
  auto subscription = controller->OnBackButton().Subscribe([&](const platform::Unit&) { heard.push_back("listener"); });
  controller->AddBackButtonHandler(handler);
  controller->SwitchToRestricted();
  // A press during restricted input is dropped and not kept for later: after the switch back, one
  // new press serves the handler once.
  PressBack();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(controller->BackButtonHandlerCount(), 1u);
  controller->SwitchToRegular();
  PressBack();
  EXPECT_EQ(heard, (Log{"stack", "listener"}));
  // Without this the listener would write the last entry below and hide which handler was served.
  subscription->Dispose();

  {
    auto gone = std::make_shared<NamedHandler>("gone", heard);
    // Being served took the handler off the stack, so it has to be pushed again.
    controller->AddBackButtonHandler(handler);
    // The stack does not keep its handlers alive: this one is freed at the end of the block while
    // still on top, and the press goes on to the one below.
    controller->AddBackButtonHandler(gone);
  }
  PressBack();
  EXPECT_EQ(heard.back(), "stack") << "a handler freed before its press is passed over";
  controller->AddBackButtonHandler(handler);
  controller->RemoveBackButtonHandler(*handler);
  // Removing a handler that is no longer there has no effect.
  controller->RemoveBackButtonHandler(*handler);
  EXPECT_EQ(controller->BackButtonHandlerCount(), 0u);
}

TEST_F(InputControllerTest, InputObjectsAreFoundByTagInRegistrationOrderAndLeaveWhenDestroyed) {
  const auto firstObject = platform::SceneObject::Create("First");
  const auto first = firstObject->AddComponent<TestInputObject>("OpenShop");
  const auto second = platform::SceneObject::Create("Second")->AddComponent<TestInputObject>("OpenShop");
  // Creating the object is not enough; it can be found by its tag only after the frame in which it
  // starts.
  EXPECT_EQ(controller->GetInputObject("OpenShop"), nullptr) << "registered when started";
  harness.Frames(1);
  EXPECT_EQ(controller->GetInputObject("OpenShop"), first);
  // Tags are compared with regard to case.
  EXPECT_EQ(controller->GetInputObject("openshop"), nullptr);
  firstObject->Destroy();
  // Two objects may share a tag. The one registered first is returned, and once it is destroyed
  // the next takes its place.
  EXPECT_EQ(controller->GetInputObject("OpenShop"), second);

  // The sequence enters the object and then waits in it until Interact completes the state.
  const auto completed = SequenceSSM::CreateAndRun({second->AsState()});
  EXPECT_TRUE(second->IsEntered());
  second->Interact();
  EXPECT_TRUE(completed->IsCompleted());
  EXPECT_EQ(second->purges, 1);
  // The object has already left its state, so completing again must not purge a second time.
  second->Interact();
  EXPECT_EQ(second->purges, 1) << "only an entered object completes";

  // The same object can serve as a state in a new sequence after it has completed once.
  const auto cancelled = SequenceSSM::CreateAndRun({second->AsState()});
  // An interrupted sequence counts as failed but carries no error, which sets a cancel apart from
  // a real failure.
  cancelled->Interrupt("Cancel");
  EXPECT_TRUE(cancelled->IsFailed());
  EXPECT_FALSE(cancelled->HasError());
}

}  // namespace
}  // namespace core
