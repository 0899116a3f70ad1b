#pragma once

#include <memory>
#include <string>

#include "framework/services/application/ApplicationState.h"
#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/ui/screens/UiManager.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "platform/engine/application/RecordingUrlOpener.h"
#include "platform/engine/assets/SceneFiles.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/ui/Screen.h"
#include "tests/framework/services/AssetWorld.h"

namespace project::testing {

// The repository's data with a fresh user folder and preferences in memory: Launch starts the game
// scene as the executable does, whose start-up object runs the application's start-up in its first
// frame. Each test is one run of the application; a later run is the same world launched again.
class StartupWorld : public core::testing::AssetWorld {
 protected:
  StartupWorld() : AssetWorld(LIFESIM_DATA_DIR) {
    platform::Preferences::Use(preferences);
    engine.Application().SetUrlOpener(opener);
    platform::Screen::SetSize(540, 960);
    platform::SceneFiles::RegisterAll(engine.Scenes(), LIFESIM_DATA_DIR);
    // The shared loading progress outlives a run in this process, unlike in the executable's.
    core::SetLoadingProgressState::GetManualProgress()->SetProgress(0, true);
  }
  ~StartupWorld() override {
    App::Disable();
    Game::Disable();
    platform::Preferences::Use(nullptr);
  }

  // Loads the game scene and runs its first frame.
  void Launch() {
    engine.Scenes().LoadSceneAsync("Game");
    Frame(0.016f);
  }
  // Ends this run (the scenes unloaded, the application root emptied), keeping files and preferences.
  void Quit() {
    engine.Scenes().LoadSceneAsync("Splash");
    Frame(0.016f);
    App::Disable();
  }
  // One frame of real and game time.
  void Frame(float seconds) {
    clock->Advance(seconds);
    engine.Tick(seconds);
  }
  void Wait(float seconds) {
    for (float passed = 0; passed < seconds; passed += 0.05f) Frame(0.05f);
  }

  core::UiManager& Screens() { return core::UiManager::Current(); }
  core::UiElementType Showing() { return Screens().WhatIsShowingFrom(core::UiElementType::All); }

  std::shared_ptr<platform::MemoryPreferencesStore> preferences = std::make_shared<platform::MemoryPreferencesStore>();
  std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();
};

}  // namespace project::testing
