/*
 * Applies input actions by hand, without SDL events, and checks that each reaches its receiver:
 * gestures, pointer data, the back key, the application's state or the selected text field. The
 * fixture builds an event system object with the pointer and gesture components and writes the
 * gesture events it hears into a list of strings. Comparing that list checks order as well as
 * content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/sdl/InputDispatcher.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ITextInputHandler.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace platform {
namespace {

class InputDispatcherTest : public ::testing::Test {
 protected:
  InputDispatcherTest() {
    const auto object = SceneObject::Create("EventSystem");
    object->AddComponent<EventSystem>();
    module = object->AddComponent<PointerInputModule>();
    gestures = object->AddComponent<TouchGestures>();
    gestures->OnSwipeStart().Subscribe([this](const SwipeGesture& g) { heard.push_back("swipe-start " + std::to_string(g.touchCount)); });
    gestures->OnSwipe().Subscribe([this](const SwipeGesture&) { heard.push_back("swipe"); });
    gestures->OnSwipeEnd().Subscribe([this](const SwipeGesture&) { heard.push_back("swipe-end"); });
    // The distance is cut to a whole number to give a short, exact string such as "pinch-out 40".
    gestures->OnPinchIn().Subscribe([this](const PinchGesture& g) { heard.push_back("pinch-in " + std::to_string(static_cast<int>(g.deltaPixels))); });
    gestures->OnPinchOut().Subscribe([this](const PinchGesture& g) { heard.push_back("pinch-out " + std::to_string(static_cast<int>(g.deltaPixels))); });
    gestures->OnPinch().Subscribe([this](const PinchGesture&) { heard.push_back("pinch"); });
    gestures->OnPinchEnd().Subscribe([this](const Unit&) { heard.push_back("pinch-end"); });
  }

  // The flag's meaning depends on the kind: focused for FocusChanged, paused for PauseChanged. The
  // single touch is what "swipe-start 1" reports.
  static InputAction Action(InputActionKind kind, float amount = 0, bool flag = false) {
    InputAction action;
    action.kind = kind;
    action.amount = amount;
    action.flag = flag;
    action.touchCount = 1;
    return action;
  }

  // Declared first, so the engine exists before the constructor's body creates scene objects, and
  // is destroyed after the component pointers below.
  Engine engine{std::make_shared<ManualClock>()};
  std::shared_ptr<PointerInputModule> module;
  std::shared_ptr<TouchGestures> gestures;
  std::vector<std::string> heard;
};

TEST_F(InputDispatcherTest, GesturesReachTheTouchGesturesUnlessTheyAreSwitchedOff) {
  using K = InputActionKind;
  // The sign of a pinch chooses the event: 40 is reported as out, -25 as in with the positive
  // distance 25. Each is followed by the general pinch event, which makes eight entries from six
  // actions.
  for (const auto& action : {Action(K::SwipeStart), Action(K::Swipe), Action(K::SwipeEnd), Action(K::Pinch, 40),
                             Action(K::Pinch, -25), Action(K::PinchEnd)})
    InputDispatcher::Apply(action);
  EXPECT_EQ(heard, (std::vector<std::string>{"swipe-start 1", "swipe", "swipe-end", "pinch-out 40", "pinch", "pinch-in 25",
                                             "pinch", "pinch-end"}));
  // Emptied so that the last check sees only what arrives after the switch-off.
  heard.clear();
  gestures->SetEnabled(false);
  InputDispatcher::Apply(Action(K::SwipeStart));
  InputDispatcher::Apply(Action(K::Pinch, 10));
  EXPECT_TRUE(heard.empty()) << "restricted input switches the gestures off";
}

TEST_F(InputDispatcherTest, PointersBackFocusPauseAndQuitReachTheirReceivers) {
  using K = InputActionKind;
  InputAction down = Action(K::PointerDown);
  down.pointerId = 3;
  down.position = {10, 20};
  InputDispatcher::Apply(down);
  // Must hold before the next line follows the pointer. Pointer 3 has data only if the press was
  // passed on under its own id.
  ASSERT_NE(module->PointerData(3), nullptr);
  EXPECT_EQ(module->PointerData(3)->pressPosition, (Vector2{10, 20}));

  int backs = 0;
  auto subscription = BackKey::OnPressed().Subscribe([&](const Unit&) { ++backs; });
  // The event fires within Apply, so the count is 1 before any tick. The polled state instead
  // waits for the next tick, holds for that one frame and is gone in the following one.
  InputDispatcher::Apply(Action(K::Back));
  // The handler refers to the local counter, so it is detached before that counter goes out of
  // scope.
  subscription->Dispose();
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(BackKey::WentDownThisFrame()) << "between frames";
  engine.Tick(0.016f);
  EXPECT_TRUE(BackKey::WentDownThisFrame()) << "in the frame after the press";
  engine.Tick(0.016f);
  EXPECT_FALSE(BackKey::WentDownThisFrame());

  // False means that focus was lost; in the next action true means that the application was
  // paused.
  InputDispatcher::Apply(Action(K::FocusChanged, 0, false));
  EXPECT_FALSE(engine.Application().IsFocused());
  InputDispatcher::Apply(Action(K::PauseChanged, 0, true));
  EXPECT_TRUE(engine.Application().IsPaused());
  InputDispatcher::Apply(Action(K::Quit));
  EXPECT_TRUE(engine.Application().IsQuitRequested());
}

// A component that takes the keyboard whenever its object is selected.
class TypingRecorder final : public EngineComponent, public ITextInputHandler {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<TypingRecorder>(*this); }
  // The view may not outlive the call, so its characters are copied.
  void OnTextInput(std::string_view text) override { heard.push_back(std::string(text)); }
  // Stores the key's numeric value; Backspace is 0, hence the "key 0" expected below.
  void OnEditKey(EditKey key) override { heard.push_back("key " + std::to_string(static_cast<int>(key))); }
  std::vector<std::string> heard;
};

TEST_F(InputDispatcherTest, TypingReachesTheSelectedObjectOnly) {
  const auto field = SceneObject::Create("Field")->AddComponent<TypingRecorder>();
  InputAction typed = Action(InputActionKind::TextInput);
  typed.text = "ab";
  InputAction backspace = Action(InputActionKind::Edit);
  backspace.editKey = EditKey::Backspace;
  // Typing without a selection is dropped and not kept for later: after the selection "ab" appears
  // once, although it was sent twice.
  InputDispatcher::Apply(typed);
  EXPECT_TRUE(field->heard.empty()) << "nothing is selected";
  EventSystem::Current()->SetSelected(field->GetSceneObject());
  InputDispatcher::Apply(typed);
  InputDispatcher::Apply(backspace);
  EXPECT_EQ(field->heard, (std::vector<std::string>{"ab", "key 0"}));
}

}  // namespace
}  // namespace platform
