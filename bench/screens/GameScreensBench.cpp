// The main screens of a life of a hundred years: one frame with the year's event on the notification
// stack, and the press of the end-turn button until the next frame is drawn (the year's end, the next
// year's start and its event shown). bench/callgrind-screens.sh counts their instructions.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/dimensions/InitOrCreate.h"
#include "framework/services/dimensions/SetCurrentDimension.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/screens/UiManager.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/turns/TurnsManager.h"
#include "game/screens/ScreensTypes.h"
#include "game/spine/App.h"
#include "game/spine/AppTypes.h"
#include "game/spine/Game.h"
#include "game/spine/cycle/GameCycleController.h"
#include "game/spine/startup/CreatingNewGameStateState.h"
#include "game/spine/startup/GameConfigs.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/SceneFiles.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawWalk.h"
#include "platform/ui/testing/UiTestHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace project;

const bool typesAdded = [] {
  UseAppTypes();
  UseScreensTypes();
  return true;
}();

constexpr float FrameSeconds = 1.0f / 60;
constexpr const char* EndTurnButton = "UiManager/ExpandedSafe/Summary/Body/EndTurn";

// The game scene started as the executable starts it, a new life in it with the game's screens open,
// played a hundred years; the player's answers come from the model, the end of each year from the
// end-turn button.
class ScreensWorld {
 public:
  ScreensWorld() {
    (void)typesAdded;
    platform::Log::SetConsoleEnabled(false);
    engine.Application().SetFolders({user.Path(), LIFESIM_DATA_DIR});
    preferences->SetInt("IsGdprAccepted", 1);
    platform::Preferences::Use(preferences);
    platform::Screen::SetSize(540, 960);
    platform::SceneFiles::RegisterAll(engine.Scenes(), LIFESIM_DATA_DIR);
    engine.Scenes().LoadSceneAsync("Game");
    for (int frame = 0; frame < 120; ++frame) Frame();
    harness = std::make_unique<platform::UiTestHarness>(540, 960);
    NewGame();
    if (!HeroCreation::Create(Gender::Female, "Ada")) throw platform::InvalidOperationException("No hero");
    Turns()->StartTurn();
    auto& screens = core::UiManager::Current();
    screens.HideUiElements(core::UiElementType::All, core::TransitionMode::OpenOrClose);
    screens.ShowUiElements(core::UiElementType::Main | core::UiElementType::Notifications | core::UiElementType::HeroShortInfo, {},
                           core::TransitionMode::OpenOrClose);
    Frame();
    for (int year = 0; year < 100; ++year) {
      AnswerEvents();
      EndTurn();
    }
  }
  ~ScreensWorld() {
    App::Disable();
    Game::Disable();
    platform::Preferences::Use(nullptr);
  }

  // One frame as the window runs it: time, the frame's work, layout and drawing.
  void Frame() {
    clock->Advance(FrameSeconds);
    engine.Tick(FrameSeconds);
    platform::UiDrawWalk::Draw(renderer);
  }
  // The press of the end-turn button, then the frame that shows what it did.
  void EndTurn() {
    harness->Tap(EndTurnButton);
    Frame();
  }
  // The events of the year answered with their first outcome the hero can take; the hero kept in
  // health, so the life lasts.
  void AnswerEvents() {
    const auto events = GameManagers::Find<GameEventsManager>();
    for (int guard = 0; guard < 64 && events->CurrentInstance(); ++guard) {
      const auto instance = events->CurrentInstance();
      const Outcome* chosen = nullptr;
      for (const Outcome& outcome : instance->GetGameEvent()->Settings().outcomes)
        if (outcome.IsAcceptable(instance->Target().get(), false)) {
          chosen = &outcome;
          break;
        }
      instance->FinishAndLaunchOutcome(chosen);
    }
    const auto hero = Game::Hero();
    hero->GetHealthStat()->SetBase(hero->GetHealthStat()->Max());
  }
  bool EventShows() const { return GameManagers::Find<GameEventsManager>()->CurrentInstance() != nullptr; }
  int Years() const { return Turns()->CurrentTurn(); }
  std::size_t Commands() const { return renderer.Commands().size(); }

 private:
  static std::shared_ptr<TurnsManager> Turns() { return GameManagers::Find<TurnsManager>(); }

  void NewGame() {
    const auto configs = core::AssetSystem::GetObject<GameConfigs>();
    if (!configs) throw platform::InvalidOperationException("No GameConfigs asset");
    const auto appTemp = core::ApplicationState::Current()->Temp();
    const auto configuration = appTemp->CreateEntity(configs->prodConfig);
    bool finished = false;
    core::SequenceSSM::CreateAndRun([&](const core::StackStateMachinePtr& machine) { finished = machine->IsCompleted(); },
                                    {
                                        std::make_shared<core::ActionState>([] { Game::Initialize(); }),
                                        std::make_shared<CreatingNewGameStateState>(configuration),
                                        std::make_shared<core::SetCurrentDimension>(core::DimensionName::GameTemp),
                                        std::make_shared<core::InitOrCreate>(core::TypeAlias::TimeSystem),
                                        std::make_shared<core::SetCurrentDimension>(core::DimensionName::Game),
                                        GameCycleController::InitGameMainControllers(true),
                                    });
    if (!finished) throw platform::InvalidOperationException("The new game failed");
    appTemp->DestroyEntity(*configuration);
  }

  testsupport::TempFolder user;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<platform::MemoryPreferencesStore> preferences = std::make_shared<platform::MemoryPreferencesStore>();
  std::unique_ptr<platform::UiTestHarness> harness;
  platform::RecordingRenderer renderer;
};

ScreensWorld& World() {
  static ScreensWorld world;
  return world;
}

// One iteration of MainScreenFrameWithEvent, on its own so callgrind can count it.
[[gnu::noinline]] void DrawOneFrame(ScreensWorld& world) { world.Frame(); }

void MainScreenFrameWithEvent(benchmark::State& state) {
  ScreensWorld& world = World();
  if (!world.EventShows()) state.SkipWithError("no event on the stack");
  for (auto _ : state) DrawOneFrame(world);
  state.counters["years"] = world.Years();
  state.counters["drawCommands"] = static_cast<double>(world.Commands());
}
BENCHMARK(MainScreenFrameWithEvent)->Unit(benchmark::kMicrosecond);

// One iteration of EndTurnClickToFrame.
[[gnu::noinline]] void PressEndTurn(ScreensWorld& world) { world.EndTurn(); }

void EndTurnClickToFrame(benchmark::State& state) {
  ScreensWorld& world = World();
  for (auto _ : state) {
    state.PauseTiming();
    world.AnswerEvents();
    world.Frame();
    state.ResumeTiming();
    PressEndTurn(world);
  }
  state.counters["years"] = world.Years();
}
BENCHMARK(EndTurnClickToFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
