#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/services/statemachine/IStackState.h"

namespace project {

// The application's start-up: one sequence of seventeen states, run within the call. It brings up the
// screen manager and the loading screen, the application's hub, the scene's server clock and input,
// the engine settings, analytics, the asset system, the configuration, the version, the camera, the
// time counter, the persisted application state, the AppTemp entities and the application
// controllers, writes the application state back and ends on the start menu, or on the consent
// screen until the player has accepted the terms. The loading progress goes 0.05, 0.5, 0.95.
class AppStartup {
 public:
  // The preference int that is 1 once the player accepted the terms.
  static constexpr std::string_view IsGdprAccepted = "IsGdprAccepted";
  // Logged with the exception when "userData.dat" cannot be read; a fresh state replaces it, and the
  // damaged file is kept as "userData.dat.damaged".
  static constexpr std::string_view AppStateUnreadable =
      "Не удается загрузить ApplicationState, скорее всего сейв был произведен в устаревшей версии игры. {0}";

  // Reads the consent preference, then builds and runs the sequence.
  static void Run();
  // The seventeen states; the consent decides the screen of the fifteenth.
  static std::vector<core::StackStatePtr> States(bool gdprAccepted);

  // The named steps, each one state of the sequence or of a step that replaces itself.
  static void InitAnalytics();
  static void InitCamera();
  // The content validator over the data folder, once a run: each finding is logged as a warning with
  // its file and field; the game goes on with what reads.
  static void CheckDesignerData();
  static void LoadOrCreateAppState();
  static void CreateTempAppEntities();
  static void InitAppControllers();
  static void InitUserData();
};

}  // namespace project
