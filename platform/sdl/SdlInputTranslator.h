#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/sdl/InputAction.h"

namespace platform {

// SDL's events as the program's input: mouse and touch become pointer events (the mouse is pointer
// -1, fingers count from 0); a left-button or one-finger drag that starts off the UI becomes a swipe
// once it has moved SwipeThreshold pixels, so taps stay clicks; two fingers pinch; the wheel scrolls the
// UI and pinches (a notch is WheelPinchPixels), the pinch ending PinchEndDelay seconds after the last
// notch; Escape and the back key are the back button; focus, minimize and restore, resize and close
// become the application's notifications; typed text and the editing keys (Backspace, Delete, the
// arrows, Home, End, Enter) go to the text field that has the keyboard. Mouse events SDL makes from
// touches are ignored.
class SdlInputTranslator {
 public:
  static constexpr float SwipeThreshold = 8;
  static constexpr float WheelPinchPixels = 40;
  static constexpr double PinchEndDelay = 0.25;

  using OverUiTest = std::function<bool(Vector2 screenPosition)>;

  explicit SdlInputTranslator(OverUiTest isOverUi);

  // The window's size in points and its drawable size in pixels (they differ on high-DPI screens).
  void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  std::vector<InputAction> Translate(const SDL_Event& event, double nowSeconds);
  // Time-driven endings (the wheel's pinch); once a frame.
  std::vector<InputAction> Update(double nowSeconds);

 private:
  struct Swipe {
    bool pressed = false;
    bool started = false;
    bool offUi = false;
    int pointerId = -1;
    Vector2 start;
  };
  struct Finger {
    int pointerId = 0;
    Vector2 position;
  };

  Vector2 FromWindow(float x, float y) const;
  Vector2 FromTouch(float x, float y) const;
  void BeginSwipe(int pointerId, Vector2 position);
  void MoveSwipe(int pointerId, Vector2 position, int touchCount, std::vector<InputAction>& actions);
  void EndSwipe(int pointerId, Vector2 position, int touchCount, std::vector<InputAction>& actions);
  float FingerDistance(Vector2& center) const;
  int FreePointerId() const;

  OverUiTest isOverUi_;
  int windowWidth_ = 1;
  int windowHeight_ = 1;
  int pixelWidth_ = 1;
  int pixelHeight_ = 1;
  Vector2 mouse_;
  Swipe swipe_;
  std::map<SDL_FingerID, Finger> fingers_;
  bool pinching_ = false;
  float pinchDistance_ = 0;
  bool wheelPinching_ = false;
  double lastWheel_ = 0;
  bool minimized_ = false;
};

}  // namespace platform
