/*
 * Turns each SDL event into zero or more actions, in the order their receivers should see them:
 * the pointer action comes first, then any swipe or pinch it causes. Positions are converted with
 * the sizes from SetWindowSize, so these must be current before events are translated. Between
 * calls the class remembers the last mouse position, the fingers that are down and a single swipe
 * shared by mouse and touch. Translate reacts to events, while Update ends the wheel's pinch, for
 * which SDL sends no event.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// Other buttons, such as side buttons, press as Left but begin no swipe, because Translate
// compares SDL's own button number.
PointerButton ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return PointerButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return PointerButton::Left;
}

InputAction Pointer(InputActionKind kind, int pointerId, Vector2 position, PointerButton button = PointerButton::Left) {
  InputAction action;
  action.kind = kind;
  action.pointerId = pointerId;
  action.position = position;
  action.button = button;
  return action;
}

InputAction Gesture(InputActionKind kind, int pointerId, Vector2 start, Vector2 position, int touchCount) {
  InputAction action = Pointer(kind, pointerId, position);
  action.startPosition = start;
  action.touchCount = touchCount;
  return action;
}

// For actions without a position; the pointer id stays -1 and the flag matters only to focus and
// pause changes.
InputAction Plain(InputActionKind kind, bool flag = false) {
  InputAction action;
  action.kind = kind;
  action.flag = flag;
  return action;
}

// Gives nothing for ordinary characters, which arrive as SDL_TEXTINPUT events instead.
std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Submit;
    default: return std::nullopt;
  }
}

}  // namespace

SdlInputTranslator::SdlInputTranslator(OverUiTest isOverUi) : isOverUi_(std::move(isOverUi)) {}

void SdlInputTranslator::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // At least 1, so FromWindow never divides by zero when a size is reported as 0.
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
}

// Scales points to pixels and turns y upward: with an 800x600 window drawn at 1600x1200, the point
// (100, 50) becomes (200, 1100).
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
  const float scaleX = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
  const float scaleY = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
  return {x * scaleX, static_cast<float>(pixelHeight_) - y * scaleY};
}

// SDL gives touches as fractions of the window with y downward, so no window size is needed:
// (0.25, 0.25) at 1600x1200 becomes (400, 900).
Vector2 SdlInputTranslator::FromTouch(float x, float y) const {
  return {x * static_cast<float>(pixelWidth_), (1 - y) * static_cast<float>(pixelHeight_)};
}

void SdlInputTranslator::BeginSwipe(int pointerId, Vector2 position) {
  // The UI test is made once, at the press: a drag that begins on the UI never becomes a swipe,
  // even after leaving it. Without a test function every press counts as off the UI.
  swipe_ = Swipe{true, false, !(isOverUi_ && isOverUi_(position)), pointerId, position};
}

void SdlInputTranslator::MoveSwipe(int pointerId, Vector2 position, int touchCount, std::vector<InputAction>& actions) {
  if (!swipe_.pressed || !swipe_.offUi || swipe_.pointerId != pointerId) return;
  if (!swipe_.started) {
    // From (100, 100), a move to (105, 105) is about 7.1 pixels and gives nothing; (106, 106) is
    // about 8.5 and gives SwipeStart and Swipe together. The start remains the point of the press.
    if ((position - swipe_.start).Magnitude() < SwipeThreshold) return;
    swipe_.started = true;
    actions.push_back(Gesture(InputActionKind::SwipeStart, pointerId, swipe_.start, position, touchCount));
  }
  actions.push_back(Gesture(InputActionKind::Swipe, pointerId, swipe_.start, position, touchCount));
}

void SdlInputTranslator::EndSwipe(int pointerId, Vector2 position, int touchCount, std::vector<InputAction>& actions) {
  if (!swipe_.pressed || swipe_.pointerId != pointerId) return;
  // A press that never passed the threshold ends silently, but the state below is reset either
  // way.
  if (swipe_.started) actions.push_back(Gesture(InputActionKind::SwipeEnd, pointerId, swipe_.start, position, touchCount));
  swipe_ = Swipe{};
}

// Needs at least two entries in fingers_; callers check the size first. Also sets center to the
// midpoint.
float SdlInputTranslator::FingerDistance(Vector2& center) const {
  auto first = fingers_.begin();
  auto second = std::next(first);
  center = (first->second.position + second->second.position) * 0.5f;
  return (first->second.position - second->second.position).Magnitude();
}

// Takes the lowest free number: with fingers 0 and 1 down, lifting 0 makes the next finger 0
// again.
int SdlInputTranslator::FreePointerId() const {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [finger, state] : fingers_) used = used || state.pointerId == id;
    if (!used) return id;
  }
}

std::vector<InputAction> SdlInputTranslator::Translate(const SDL_Event& event, double nowSeconds) {
  std::vector<InputAction> actions;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // Remembered because wheel and leave actions reuse this position.
      mouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      actions.push_back(Pointer(InputActionKind::PointerDown, -1, mouse_, ButtonOf(event.button.button)));
      if (event.button.button == SDL_BUTTON_LEFT) BeginSwipe(-1, mouse_);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      actions.push_back(Pointer(InputActionKind::PointerMove, -1, mouse_));
      MoveSwipe(-1, mouse_, 1, actions);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      actions.push_back(Pointer(InputActionKind::PointerUp, -1, mouse_, ButtonOf(event.button.button)));
      if (event.button.button == SDL_BUTTON_LEFT) EndSwipe(-1, mouse_, 0, actions);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports reversed amounts, so the sign is turned back.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const Vector2 notches{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
      InputAction scroll = Pointer(InputActionKind::Scroll, -1, mouse_);
      scroll.delta = notches;
      actions.push_back(scroll);
      if (notches.y != 0) {
        // Turning the wheel away from the player zooms in: the fingers of a pinch opening.
        InputAction pinch = Pointer(InputActionKind::Pinch, -1, mouse_);
        // Fractions of a notch count too: 0.5 gives 20 pixels, -2 gives -80.
        pinch.amount = notches.y * WheelPinchPixels;
        actions.push_back(pinch);
        wheelPinching_ = true;
        lastWheel_ = nowSeconds;
      }
      break;
    }
    case SDL_FINGERDOWN: {
      const Vector2 position = FromTouch(event.tfinger.x, event.tfinger.y);
      // Must run before the finger is stored, or the new entry's default id 0 would count as
      // taken.
      const int id = FreePointerId();
      fingers_[event.tfinger.fingerId] = Finger{id, position};
      actions.push_back(Pointer(InputActionKind::PointerDown, id, position));
      if (fingers_.size() == 1) {
        BeginSwipe(id, position);
      } else if (fingers_.size() == 2) {
        // A second finger turns the swipe into a pinch.
        if (swipe_.pressed) EndSwipe(swipe_.pointerId, fingers_.begin()->second.position, 2, actions);
        Vector2 center;
        // The starting distance, so the first motion reports only the change since the second
        // finger landed.
        pinchDistance_ = FingerDistance(center);
        pinching_ = true;
      }
      break;
    }
    case SDL_FINGERMOTION: {
      const auto found = fingers_.find(event.tfinger.fingerId);
      if (found == fingers_.end()) break;
      found->second.position = FromTouch(event.tfinger.x, event.tfinger.y);
      actions.push_back(Pointer(InputActionKind::PointerMove, found->second.pointerId, found->second.position));
      if (fingers_.size() == 1) MoveSwipe(found->second.pointerId, found->second.position, 1, actions);
      if (fingers_.size() == 2 && pinching_) {
        Vector2 center;
        const float distance = FingerDistance(center);
        // Two fingers moving in parallel keep their distance and send no pinch; going from 200 to
        // 230 pixels sends 30.
        if (distance != pinchDistance_) {
          InputAction pinch = Pointer(InputActionKind::Pinch, -1, center);
          pinch.amount = distance - pinchDistance_;
          pinch.touchCount = 2;
          actions.push_back(pinch);
          pinchDistance_ = distance;
        }
      }
      break;
    }
    case SDL_FINGERUP: {
      const auto found = fingers_.find(event.tfinger.fingerId);
      if (found == fingers_.end()) break;
      const Vector2 position = FromTouch(event.tfinger.x, event.tfinger.y);
      const int id = found->second.pointerId;
      // The id is copied first because erasing invalidates the iterator; erasing before EndSwipe
      // leaves the lifted finger out of the count.
      fingers_.erase(found);
      actions.push_back(Pointer(InputActionKind::PointerUp, id, position));
      EndSwipe(id, position, static_cast<int>(fingers_.size()), actions);
      // The finger that stays down does not resume a swipe, since one begins only when a finger
      // lands alone.
      if (pinching_ && fingers_.size() < 2) {
        pinching_ = false;
        actions.push_back(Plain(InputActionKind::PinchEnd));
      }
      break;
    }
    case SDL_KEYDOWN:
      // Holding the key goes back only once.
      if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        actions.push_back(Plain(InputActionKind::Back));
      // Held editing keys repeat, as in every text field.
      if (const auto key = EditKeyOf(event.key.keysym.sym)) {
        InputAction edit = Plain(InputActionKind::Edit);
        edit.editKey = *key;
        actions.push_back(edit);
      }
      break;
    case SDL_TEXTINPUT: {
      InputAction typed = Plain(InputActionKind::TextInput);
      // The length is bounded by SDL's fixed array, so reading stops at its end even without a
      // terminator.
      typed.text.assign(event.text.text, ::strnlen(event.text.text, sizeof(event.text.text)));
      if (!typed.text.empty()) actions.push_back(std::move(typed));
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: actions.push_back(Plain(InputActionKind::FocusChanged, true)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: actions.push_back(Plain(InputActionKind::FocusChanged, false)); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          actions.push_back(Plain(InputActionKind::PauseChanged, true));
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // SDL also reports a restore after maximizing, which must not send an unpause that no
          // pause preceded.
          if (minimized_) actions.push_back(Plain(InputActionKind::PauseChanged, false));
          minimized_ = false;
          break;
        // Carries no size; the application asks the window for it.
        case SDL_WINDOWEVENT_SIZE_CHANGED: actions.push_back(Plain(InputActionKind::Resized)); break;
        case SDL_WINDOWEVENT_LEAVE: actions.push_back(Pointer(InputActionKind::PointerLeave, -1, mouse_)); break;
        case SDL_WINDOWEVENT_CLOSE: actions.push_back(Plain(InputActionKind::Quit)); break;
        default: break;
      }
      break;
    case SDL_QUIT: actions.push_back(Plain(InputActionKind::Quit)); break;
    default: break;
  }
  return actions;
}

std::vector<InputAction> SdlInputTranslator::Update(double nowSeconds) {
  std::vector<InputAction> actions;
  // Each notch moves lastWheel_ on, so steady turning is one pinch: after a last notch at 10.0
  // seconds, the end comes with the first call from 10.25. Clearing the flag sends it once.
  if (wheelPinching_ && nowSeconds - lastWheel_ >= PinchEndDelay) {
    wheelPinching_ = false;
    actions.push_back(Plain(InputActionKind::PinchEnd));
  }
  return actions;
}

}  // namespace platform
