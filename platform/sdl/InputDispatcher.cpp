/*
 * Routes one action at a time by its kind, using only the fields that kind fills in. It keeps no
 * state of its own: the receivers are looked up afresh for every action, so one that appears or
 * goes away between two actions of the same frame is noticed. Actions therefore have to be applied
 * in the order the translator produced them.
 */
#include "platform/sdl/InputDispatcher.h"

#include "platform/engine/Engine.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/events/TextInput.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace platform {

void InputDispatcher::Apply(const InputAction& action) {
  const auto system = EventSystem::Current();
  const auto module = system ? system->InputModule() : nullptr;
  const auto gestures = TouchGestures::Current();
  // Built for every kind, but only the three swipe cases read it; for the others it holds the
  // action's default start and count.
  const SwipeGesture swipe{action.startPosition, action.position, action.touchCount};
  switch (action.kind) {
    case InputActionKind::PointerDown:
      if (module) module->PointerDown(action.pointerId, action.position, action.button);
      break;
    case InputActionKind::PointerMove:
      if (module) module->PointerMove(action.pointerId, action.position);
      break;
    case InputActionKind::PointerUp:
      if (module) module->PointerUp(action.pointerId, action.position);
      break;
    case InputActionKind::PointerLeave:
      if (module) module->PointerLeave(action.pointerId);
      break;
    case InputActionKind::Scroll:
      if (module) module->Scroll(action.position, action.delta);
      break;
    case InputActionKind::SwipeStart:
      if (gestures) gestures->PublishSwipeStart(swipe);
      break;
    case InputActionKind::Swipe:
      if (gestures) gestures->PublishSwipe(swipe);
      break;
    case InputActionKind::SwipeEnd:
      if (gestures) gestures->PublishSwipeEnd(swipe);
      break;
    case InputActionKind::Pinch:
      if (gestures) gestures->PublishPinch(action.amount, action.position);
      break;
    case InputActionKind::PinchEnd:
      if (gestures) gestures->PublishPinchEnd();
      break;
    case InputActionKind::Back: BackKey::Press(); break;
    case InputActionKind::FocusChanged:
      // Engine::Current is reached only once Exists has confirmed an engine, here and in the two
      // cases below.
      if (Engine::Exists()) Engine::Current().Application().NotifyFocusChanged(action.flag);
      break;
    case InputActionKind::PauseChanged:
      if (Engine::Exists()) Engine::Current().Application().NotifyPauseChanged(action.flag);
      break;
    case InputActionKind::Quit:
      if (Engine::Exists()) Engine::Current().Application().Quit();
      break;
    // Nothing to pass on: SdlApplication::HandleEvents has already updated the size before it
    // calls Apply.
    case InputActionKind::Resized: break;
    case InputActionKind::TextInput: TextInput::Type(action.text); break;
    case InputActionKind::Edit: TextInput::Press(action.editKey); break;
  }
}

}  // namespace platform
