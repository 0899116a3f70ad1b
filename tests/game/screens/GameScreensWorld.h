#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/ui/screens/UiManager.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/Hero.h"
#include "game/life/turns/TurnsManager.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/testing/UiTestHarness.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/ScreenLook.h"
#include "tests/game/screens/StartupWorld.h"
#include "tests/support/lifesim/LifeGame.h"

namespace project::testing {

// The first scene launched, then a life begun in it as a new game and hero creation make one, with the
// screens of the scene answering: the notification stack shows the game's events. Blueprints a test
// writes are found before the repository's. The player's touches go through the UI test harness; the
// game screens are reached by their paths below their canvas ("Summary/Body/EndTurn").
class GameScreensWorld : public StartupWorld {
 protected:
  static constexpr const char* Canvas = "UiManager/ExpandedSafe/";

  ~GameScreensWorld() override {
    life.reset();
    // The asset system's own finders again: this world's blueprints go with it.
    core::BlueprintLookup::SetFinder([](const std::string& id) -> std::shared_ptr<const core::IEntityBlueprint> {
      return core::AssetSystem::GetObject<core::EntityBuilder>(id);
    });
    core::BlueprintCreatorLookup::SetFinder([](const std::string& id) -> std::shared_ptr<const core::IEntityCreator> {
      return core::AssetSystem::GetObject<core::EntityBuilder>(id);
    });
  }

  void StartLife() {
    Launch();
    core::BlueprintLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const core::IEntityBlueprint> { return Find(id); });
    core::BlueprintCreatorLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const core::IEntityCreator> { return Find(id); });
    life = std::make_unique<lifesim::LifeGame>(core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp));
    life->StartNew();
    hero = life->CreateHero(Gender::Female, "Ada");
    harness = std::make_unique<platform::UiTestHarness>(540, 960);
  }

  // A blueprint in the designers' form, found before the repository's.
  void AddBlueprint(const std::string& id, const nlohmann::json& componentBuilders) {
    auto blueprint = std::make_shared<core::EntityBuilder>();
    blueprint->SetName(id);
    blueprint->ReadDesignerFile({{"id", id}, {"componentBuilders", componentBuilders}}, id + ".json");
    blueprints[id] = blueprint;
  }

  std::shared_ptr<core::EntityBuilder> Find(const std::string& id) const {
    const auto found = blueprints.find(id);
    return found != blueprints.end() ? found->second : core::AssetSystem::GetObject<core::EntityBuilder>(id);
  }

  // A life begun, with the game's screens opened as they are when it begins: the tab bar, the
  // notification stack and the short hero bar.
  void StartLifeOnTheMainScreens() {
    StartLife();
    Screens().HideUiElements(core::UiElementType::All, core::TransitionMode::OpenOrClose);
    Screens().ShowUiElements(core::UiElementType::Main | core::UiElementType::Notifications | core::UiElementType::HeroShortInfo, {},
                             core::TransitionMode::OpenOrClose);
    // The loading screen lingers a moment; radio buttons take their clicks from their first frame.
    Wait(1.5f);
  }
  // The session closed as the game cycle closes it.
  void CloseGame() {
    life->Close();
    hero.reset();
  }

  std::shared_ptr<NotificationsScreen> Stack() const { return NotificationsScreen::Get(); }
  std::shared_ptr<TurnsManager> Turns() const { return life->Turns(); }
  std::shared_ptr<GameEventsManager> Events() const { return life->Events(); }
  template <class T>
  std::shared_ptr<T> Screen(core::UiElementType type) {
    return Screens().GetInstance<T>(type);
  }

  // Each waiting event answered with its first outcome the hero can take, without its panel.
  void AnswerEvents() {
    for (int guard = 0; guard < 64; ++guard) {
      const auto instance = Events()->CurrentInstance();
      if (!instance) return;
      const Outcome* chosen = nullptr;
      for (const Outcome& outcome : instance->GetGameEvent()->Settings().outcomes)
        if (outcome.IsAcceptable(instance->Target().get(), false)) {
          chosen = &outcome;
          break;
        }
      instance->FinishAndLaunchOutcome(chosen);
    }
    FAIL() << "the events never end";
  }

  // One frame, laid out as the player sees it.
  void Settle() {
    Frame(0.016f);
    platform::UiLayout::UpdateAll();
  }
  std::shared_ptr<platform::SceneObject> ObjectAt(const std::string& path) { return harness->Find(std::string(Canvas) + path); }
  // A touch on the object at the path below the screens' canvas, and the frame after it.
  void Tap(const std::string& path) {
    harness->Tap(std::string(Canvas) + path);
    Settle();
  }

  // A touch at the middle of the object, as the player's finger comes down on it.
  void Tap(const platform::SceneObject& object) {
    platform::UiLayout::EnsureUpdated();
    const auto rect = object.GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr) << object.Name();
    const auto canvas = platform::Canvas::RootCanvasOf(object);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const auto center = rect->WorldRect().Center();
    harness->TapAt({center.x * scale, center.y * scale});
  }

  // The screens of the given types at that size: none clips a one-line text; with LIFESIM_SCREENSHOTS
  // set, the frame is kept as a picture.
  void Look(const std::string& name, int width, int height, core::UiElementType screens) {
    platform::Screen::SetSize(width, height);
    Settle();
    for (const auto& screen : Screens().ActiveElements())
      if (SharesBit(screen->GetUiElementType(), screens)) EXPECT_EQ(ClippedTexts(screen), std::vector<std::string>{}) << name;
    core::testing::ScreenshotRenderer renderer(width, height);
    renderer.DrawFrame();
    renderer.Save(name + "-" + std::to_string(width) + "x" + std::to_string(height));
  }

  void LookAtBothSizes(const std::string& name, core::UiElementType screens) {
    Look(name, 540, 960, screens);
    Look(name, 1280, 720, screens);
    platform::Screen::SetSize(540, 960);
    Settle();
  }

  std::unique_ptr<lifesim::LifeGame> life;
  std::shared_ptr<Hero> hero;
  std::unique_ptr<platform::UiTestHarness> harness;
  std::map<std::string, std::shared_ptr<core::EntityBuilder>> blueprints;
};

}  // namespace project::testing
