#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/FrameLimiter.h"
#include "platform/sdl/SdlInputTranslator.h"

namespace platform {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.x = x;
  event.button.y = y;
  event.button.button = button;
  event.button.which = 0;
  return event;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event Wheel(float notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.preciseY = notches;
  event.wheel.y = static_cast<Sint32>(notches);
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

std::vector<InputActionKind> Kinds(const std::vector<InputAction>& actions) {
  std::vector<InputActionKind> kinds;
  for (const auto& action : actions) kinds.push_back(action.kind);
  return kinds;
}

class SdlInputTranslatorTest : public ::testing::Test {
 protected:
  SdlInputTranslatorTest() {
    // A window of 400 x 300 points drawn at twice the pixels; the left 100 points are UI.
    translator.SetWindowSize(400, 300, 800, 600);
  }
  std::vector<InputAction> Feed(const SDL_Event& event) { return translator.Translate(event, now); }

  double now = 10;
  SdlInputTranslator translator{[](Vector2 point) { return point.x < 200; }};
};

TEST_F(SdlInputTranslatorTest, EventsBecomePointerGestureAndApplicationActions) {
  using K = InputActionKind;
  struct Case {
    const char* name;
    SDL_Event event;
    std::vector<InputActionKind> kinds;
  };
  const std::vector<Case> cases = {
      {"escape", Key(SDLK_ESCAPE), {K::Back}},
      {"android back", Key(SDLK_AC_BACK), {K::Back}},
      {"held escape repeats nothing", Key(SDLK_ESCAPE, 1), {}},
      {"another key", Key(SDLK_a), {}},
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {K::FocusChanged}},
      {"minimized", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {K::PauseChanged}},
      {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), {K::PauseChanged}},
      {"restored again", WindowEvent(SDL_WINDOWEVENT_RESTORED), {}},
      {"resized", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), {K::Resized}},
      {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), {K::Quit}},
      {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT), {K::PointerDown}},
      {"wheel", Wheel(1), {K::Scroll, K::Pinch}},
  };
  for (const auto& c : cases) EXPECT_EQ(Kinds(Feed(c.event)), c.kinds) << c.name;

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Kinds(Feed(quit)), std::vector<InputActionKind>{K::Quit});
  const auto focus = Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_TRUE(focus[0].flag);
}

TEST_F(SdlInputTranslatorTest, TypedTextAndTheEditingKeysGoToTheTextField) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "\xC3\xA9a");
  const auto text = Feed(typed);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].kind, InputActionKind::TextInput);
  EXPECT_EQ(text[0].text, "\xC3\xA9a");

  struct Case {
    SDL_Keycode key;
    Uint8 repeat;
    EditKey edit;
  };
  for (const Case& c : {Case{SDLK_BACKSPACE, 0, EditKey::Backspace}, Case{SDLK_BACKSPACE, 1, EditKey::Backspace},
                        Case{SDLK_DELETE, 0, EditKey::Delete}, Case{SDLK_LEFT, 1, EditKey::Left}, Case{SDLK_RIGHT, 0, EditKey::Right},
                        Case{SDLK_HOME, 0, EditKey::Home}, Case{SDLK_END, 0, EditKey::End}, Case{SDLK_RETURN, 0, EditKey::Submit},
                        Case{SDLK_KP_ENTER, 0, EditKey::Submit}}) {
    const auto actions = Feed(Key(c.key, c.repeat));
    ASSERT_EQ(actions.size(), 1u) << c.key;
    EXPECT_EQ(actions[0].kind, InputActionKind::Edit) << c.key;
    EXPECT_EQ(actions[0].editKey, c.edit) << c.key;
  }
}

TEST_F(SdlInputTranslatorTest, MousePositionsArePixelsFromTheBottomLeft) {
  const auto down = Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 50));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].pointerId, -1);
  EXPECT_EQ(down[0].position, (Vector2{300, 500}));
  EXPECT_EQ(down[0].button, PointerButton::Left);
  // SDL's mouse copies of touches are left to the touch events.
  SDL_Event synthetic = MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(Feed(synthetic).empty());
}

TEST_F(SdlInputTranslatorTest, ADragOffTheUiBecomesASwipeAfterAFewPixels) {
  using K = InputActionKind;
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 150));
  EXPECT_EQ(Kinds(Feed(MouseMotion(302, 150))), std::vector<K>{K::PointerMove}) << "4 pixels: still a tap";
  const auto started = Feed(MouseMotion(310, 150));
  EXPECT_EQ(Kinds(started), (std::vector<K>{K::PointerMove, K::SwipeStart, K::Swipe}));
  EXPECT_EQ(started[1].startPosition, (Vector2{600, 300}));
  EXPECT_EQ(started[2].position, (Vector2{620, 300}));
  EXPECT_EQ(Kinds(Feed(MouseMotion(320, 160))), (std::vector<K>{K::PointerMove, K::Swipe}));
  EXPECT_EQ(Kinds(Feed(MouseButton(SDL_MOUSEBUTTONUP, 320, 160))), (std::vector<K>{K::PointerUp, K::SwipeEnd}));

  // A drag that starts on the UI stays the UI's.
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 150));
  EXPECT_EQ(Kinds(Feed(MouseMotion(300, 150))), std::vector<K>{K::PointerMove});
  EXPECT_EQ(Kinds(Feed(MouseButton(SDL_MOUSEBUTTONUP, 300, 150))), std::vector<K>{K::PointerUp});
}

TEST_F(SdlInputTranslatorTest, TheWheelPinchesAndEndsShortlyAfterTheLastNotch) {
  const auto up = Feed(Wheel(2));
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].delta, (Vector2{0, 2}));
  EXPECT_FLOAT_EQ(up[1].amount, 2 * SdlInputTranslator::WheelPinchPixels) << "away from the player: opening, zooming in";
  EXPECT_LT(Feed(Wheel(-1))[1].amount, 0);
  EXPECT_TRUE(translator.Update(now + 0.1).empty());
  const auto ended = translator.Update(now + SdlInputTranslator::PinchEndDelay);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].kind, InputActionKind::PinchEnd);
  EXPECT_TRUE(translator.Update(now + 5).empty());
}

TEST_F(SdlInputTranslatorTest, TouchesArePointersAndTwoFingersPinch) {
  using K = InputActionKind;
  const auto first = Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].pointerId, 0);
  EXPECT_EQ(first[0].position, (Vector2{400, 300}));
  EXPECT_EQ(Kinds(Feed(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f))), (std::vector<K>{K::PointerMove, K::SwipeStart, K::Swipe}));
  // The second finger ends the swipe; moving apart pinches out.
  const auto second = Feed(Finger(SDL_FINGERDOWN, 9, 0.8f, 0.5f));
  EXPECT_EQ(Kinds(second), (std::vector<K>{K::PointerDown, K::SwipeEnd}));
  EXPECT_EQ(second[0].pointerId, 1);
  const auto apart = Feed(Finger(SDL_FINGERMOTION, 9, 0.9f, 0.5f));
  ASSERT_EQ(Kinds(apart), (std::vector<K>{K::PointerMove, K::Pinch}));
  EXPECT_NEAR(apart[1].amount, 80, 0.01f);
  EXPECT_LT(Feed(Finger(SDL_FINGERMOTION, 9, 0.7f, 0.5f))[1].amount, 0);
  EXPECT_EQ(Kinds(Feed(Finger(SDL_FINGERUP, 9, 0.7f, 0.5f))), (std::vector<K>{K::PointerUp, K::PinchEnd}));
  EXPECT_EQ(Kinds(Feed(Finger(SDL_FINGERUP, 7, 0.6f, 0.5f))), std::vector<K>{K::PointerUp});
  // A lifted finger's pointer id is free again.
  EXPECT_EQ(Feed(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f))[0].pointerId, 0);
}

TEST(FrameLimiterTest, WaitsOutTheRestOfTheFrameAndNeverBursts) {
  FrameLimiter limiter;
  EXPECT_NEAR(limiter.SecondsToWait(50, 1.0, 1.005), 0.015, 1e-9);
  EXPECT_EQ(limiter.SecondsToWait(50, 1.0, 1.5), 0);
  EXPECT_NEAR(limiter.SecondsToWait(0, 1.0, 1.0), 1.0 / 60, 1e-9) << "no rate: the host's 60";
}

}  // namespace
}  // namespace platform
