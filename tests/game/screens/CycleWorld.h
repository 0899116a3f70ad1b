#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/saves/GameState.h"
#include "framework/ui/screens/ElementInfo.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/Hero.h"
#include "game/screens/creation/HeroGenerationScreen.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "game/spine/cycle/GameCycleController.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/startup/AppStartup.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/testing/UiTestHarness.h"
#include "platform/ui/widgets/TextInputField.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/StartupWorld.h"

namespace project::testing {

// A run of the whole application with the terms accepted, played through the UI test harness.
class CycleWorld : public StartupWorld {
 protected:
  static constexpr const char* StartMenuPath = "UiManager/ExpandedSafe/StartMenu";
  static constexpr const char* CreationPath = "UiManager/ExpandedSafe/HeroGeneration";
  static constexpr const char* TechMessagePath = "UiManager/ScaledByHeight/TechMessage";
  static constexpr core::UiElementType MainScreens =
      core::UiElementType::Main | core::UiElementType::Notifications | core::UiElementType::HeroShortInfo;

  CycleWorld() {
    preferences->SetInt(std::string(AppStartup::IsGdprAccepted), 1);
    platform::Analytics::Use(analytics);
    // The window's event system outlives the scenes, as the executable's does.
    engine.Scenes().KeepAcrossLoads(platform::EventSystem::Current()->GetSceneObject());
  }
  ~CycleWorld() override { platform::Analytics::Use(nullptr); }

  // The application's start; ends on the start menu, ready for clicks.
  void Start() {
    Launch();
    // The loading panel, which takes every click, goes a moment after the start menu came.
    Wait(1.5f);
  }

  std::shared_ptr<GameCycleController> Cycle() const { return std::dynamic_pointer_cast<GameCycleController>(App::GameCycleController()); }
  std::shared_ptr<AllSavesController> Saves() const { return App::GetAllSavesController(); }
  std::shared_ptr<HeroGenerationScreen> Creation() { return Screens().GetInstance<HeroGenerationScreen>(core::UiElementType::HeroGeneration); }
  std::string HeroName() const {
    const auto hero = Game::Hero();
    return hero ? hero->GetEntity()->Get<CharacterNameComponent>()->name : std::string();
  }
  bool ShowingAll(core::UiElementType mask) { return (Showing() & mask) == mask; }

  // "New life" on the start menu, then the hero made through hero creation's buttons and field.
  void NewLife(const std::string& name, bool female = false) {
    harness.Tap(std::string(StartMenuPath) + "/Page/Content/Buttons/NewGame");
    Wait(2.0f);
    harness.Tap(std::string(CreationPath) + (female ? "/Gender/Choices/Female" : "/Gender/Choices/Male"));
    Creation()->heroName.Get()->SetText(name);
    harness.Tap(std::string(CreationPath) + "/Name/Start");
    Wait(1.0f);
  }
  // An automatic save of the running game, as leaving it would make.
  std::vector<std::uint8_t> AutoSaveBytes() {
    Cycle()->TryCreateAutoSave(false, false);
    return platform::FileSystem::ReadAllBytes(AllSavesController::SavesDirectory() / "autosave.sav");
  }
  // The screen as the window would show it now, kept when LIFESIM_SCREENSHOTS names a folder; the
  // window's size is restored after.
  void Screenshot(const std::string& name, int width = 540, int height = 960) {
    platform::Screen::SetSize(width, height);
    platform::UiLayout::UpdateAll();
    core::testing::ScreenshotRenderer renderer(width, height);
    renderer.DrawFrame();
    renderer.Save(name);
    platform::Screen::SetSize(540, 960);
    platform::UiLayout::UpdateAll();
  }
  static void WriteSave(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    platform::FileSystem::WriteAllBytesAtomic(AllSavesController::SavesDirectory() / fileName, bytes);
  }

  std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::UiTestHarness harness{540, 960};
};

}  // namespace project::testing
