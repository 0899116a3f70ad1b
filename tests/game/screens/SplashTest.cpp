/*
 * Plays the two splash components against a manual clock and checks when the logo goes and where
 * it is drawn. The tests register a "Splash" scene whose builder assembles the objects by hand,
 * load it, and step the engine frame by frame until the empty "Game" scene is in. LoadGameScene
 * fades its logo and unloads its own scene, while LoadGameSceneV2 only stops drawing and leaves
 * its scene loaded. The window size is static state, so tests that depend on it set it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/screens/splash/LoadGameScene.h"
#include "game/screens/splash/LoadGameSceneV2.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace project::testing {
namespace {

// A splash scene whose game scene is empty; time moves only with Frame.
class SplashTest : public ::testing::Test {
 protected:
  SplashTest() {
    engine.Scenes().RegisterScene("Game", [](platform::Scene&) {});
  }

  // The clock moves before the tick, so code run by the tick already sees the new time, and both
  // are given the same step.
  void Frame(double seconds) {
    clock->Advance(seconds);
    engine.Tick(static_cast<float>(seconds));
  }
  double Now() const { return engine.Time().RealtimeSinceStartup(); }
  bool GameLoaded() const { return engine.Scenes().GetSceneByName("Game") != nullptr; }
  bool SplashLoaded() const { return engine.Scenes().GetSceneByName("Splash") != nullptr; }

  // Declared before the engine because members are built in order of declaration and the engine is
  // constructed from this clock.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
};

TEST_F(SplashTest, TheLogoStaysTwoSecondsFromTheStartOfTheLoadThenFadesAndTheSplashUnloads) {
  struct Case {
    double loadSeconds;
    double fadeStartsAfterLoadStart;
  };
  // The fade waits for the later of the two: a load of 0.5 s still leaves the logo up until 2.0 s,
  // while a load of 3.0 s is past that time and the fade starts at once, at 3.0 s.
  for (const Case& c : {Case{0.5, 2.0}, Case{3.0, 3.0}}) {
    std::shared_ptr<platform::Image> logo;
    // Registered again for each case, because the builder writes through a reference to this
    // round's logo. That pointer also keeps the image alive for the colour checks after the scene
    // has gone.
    engine.Scenes().RegisterScene("Splash", [&logo](platform::Scene&) {
      const auto root = platform::SceneObject::Create("Splash");
      const auto image = platform::SceneObject::Create("Logo", root);
      image->AddComponent<platform::RectTransform>();
      logo = image->AddComponent<platform::Image>();
      root->AddComponent<LoadGameScene>()->logo.Set(logo);
    });
    engine.Scenes().LoadSceneAsync("Splash");
    Frame(0.02);  // the splash loads and waits its first frame
    Frame(0.02);  // the game scene's load starts
    const double loadStart = Now();
    ASSERT_FALSE(GameLoaded());
    // The whole load time passes in one frame, so the scene is not yet in before it and is in
    // after it.
    Frame(c.loadSeconds);  // the game scene is in
    ASSERT_TRUE(GameLoaded());
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Game") << "what the start-up makes goes to the game scene";

    std::optional<double> fadeStart;
    std::optional<double> unloaded;
    // 200 frames of 0.01 s give two seconds. The short load needs about 1.8 of them: 1.5 s until
    // the fade, then 0.3 s until the unload.
    for (int frame = 0; frame < 200 && !unloaded; ++frame) {
      // The changed alpha was written by the previous frame, so the start of the fade is put one
      // step of 0.01 s back.
      if (!fadeStart && logo->color.a < 1) fadeStart = Now() - 0.01;
      if (!SplashLoaded()) unloaded = Now();
      Frame(0.01);
    }
    ASSERT_TRUE(fadeStart) << c.loadSeconds;
    ASSERT_TRUE(unloaded) << c.loadSeconds;
    EXPECT_NEAR(*fadeStart - loadStart, c.fadeStartsAfterLoadStart, 0.015) << c.loadSeconds;
    EXPECT_NEAR(*unloaded - *fadeStart, 0.2 + 0.1, 0.025) << "the fade and the wait after it";
    EXPECT_TRUE(GameLoaded()) << "only the splash goes";
    // The next case expects no game scene at its start, so this one must be gone before the loop
    // goes round.
    engine.Scenes().UnloadSceneAsync("Game");
    Frame(0.01);
  }
}

TEST_F(SplashTest, TheSecondSplashPlacesTheLogoOfTheReferenceLayoutOnThisScreen) {
  struct Case {
    int width;
    int height;
    float scale;
  };
  // The scale is the smaller of width / 1080 and height / 1920. For 1536 x 2048 these are 1.42 and
  // 1.07, so the height decides; for 1080 x 2340 they are 1 and 1.22, so the width does. Offsets
  // are scaled and not centred again: on the taller screen the logo keeps its 937 from the top.
  for (const Case& c : {Case{1080, 2340, 1.0f}, Case{1536, 2048, 2048.0f / 1920}, Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}}) {
    platform::Screen::SetSize(c.width, c.height);
    // Measure works from the screen size alone, so the component needs no scene object here.
    LoadGameSceneV2 splash;
    splash.Measure();
    EXPECT_EQ(splash.width, c.width);
    EXPECT_EQ(splash.height, c.height);
    EXPECT_FLOAT_EQ(splash.offsetX, 378 * c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(splash.offsetY, 937 * c.scale);
    EXPECT_FLOAT_EQ(splash.logoWidth, 324 * c.scale);
    EXPECT_FLOAT_EQ(splash.logoHeight, 284 * c.scale);
  }
}

TEST_F(SplashTest, TheSecondSplashDrawsUntilTheGameSceneIsInAndKeepsItsScene) {
  platform::Screen::SetSize(1080, 2340);
  std::shared_ptr<LoadGameSceneV2> splash;
  std::shared_ptr<platform::Image> logo;
  engine.Scenes().RegisterScene("Splash", [&](platform::Scene&) {
    const auto root = platform::SceneObject::Create("Splash");
    const auto background = platform::SceneObject::Create("Background", root);
    background->AddComponent<platform::RectTransform>();
    const auto picture = platform::SceneObject::Create("Logo", root);
    picture->AddComponent<platform::RectTransform>();
    logo = picture->AddComponent<platform::Image>();
    splash = root->AddComponent<LoadGameSceneV2>();
    splash->background.Set(background->AddComponent<platform::Image>());
    splash->logo.Set(logo);
  });
  engine.Scenes().LoadSceneAsync("Splash");
  Frame(0.02);
  const auto rect = logo->GetSceneObject()->GetComponent<platform::RectTransform>();
  // Y grows upwards from the anchor, so a distance of 937 down from the top is negative.
  EXPECT_EQ(rect->anchoredPosition, platform::Vector2(378, -937)) << "from the top left";
  EXPECT_EQ(rect->sizeDelta, platform::Vector2(324, 284));
  EXPECT_TRUE(logo->Enabled());
  Frame(0.02);  // the load starts one frame after the splash
  EXPECT_FALSE(GameLoaded());
  EXPECT_TRUE(splash->Enabled());
  Frame(1.0);
  ASSERT_TRUE(GameLoaded());
  // No minimum time applies here: one second after the load starts, the splash has already
  // switched itself and its logo off.
  EXPECT_FALSE(splash->Enabled());
  EXPECT_FALSE(logo->Enabled()) << "nothing is drawn once the game scene is in";
  EXPECT_TRUE(SplashLoaded());
}

}  // namespace
}  // namespace project::testing
