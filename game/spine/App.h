#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/ISocialController.h"
#include "framework/services/versions/VersionsController.h"

namespace platform {
class MessageBroker;
}

namespace core {
class ApplicationState;
class CameraController;
class CommonLocalizationKeys;
class InputController;
class LocalizationController;
class SceneController;
class ServerTimeController;
}  // namespace core

namespace project {

class AllSavesController;
class AppConfig;
class IGameCycleController;
class UserDataController;

// The application root: the application-wide controllers, set once by the start-up sequence in its
// order and kept for the run. Everything is nothing until its step has run.
class App {
 public:
  // Runs the start-up sequence, unless it has run already (see AppStartup).
  static void Initialize();
  // True once the start-up has passed the step after its last write of the application state.
  static bool IsInited();
  static void SetInited(bool inited);
  // The end of the run (the executable's exit, a test's end): every member and the seams installed
  // through the setters are withdrawn, and the next Initialize starts afresh.
  static void Disable();

  // The persistent data folder's "userData.dat".
  static std::filesystem::path UserDataPath();
  // The persisted application record; setting it makes the Application and AppTemp dimensions live.
  static std::shared_ptr<core::ApplicationState> ApplicationState();
  static void SetApplicationState(std::shared_ptr<core::ApplicationState> state);

  static std::shared_ptr<project::AppConfig> GetAppConfig();
  static void SetAppConfig(std::shared_ptr<project::AppConfig> config);

  // The running version number; until InitializeVersions, RunningVersion's own value.
  static std::int32_t Version();
  // Makes the application's versions controller from the version asset (the asset system must be
  // initialized) and makes its version the one of every stream header from now on.
  static core::VersionsController& InitializeVersions();
  // Nothing before InitializeVersions.
  static std::shared_ptr<core::VersionsController> GetVersionsController();
  // Nothing withdraws the controller and its version from the stream headers.
  static void SetVersionsController(std::shared_ptr<core::VersionsController> controller);

  // The application's message hub: the broker of the Application and AppTemp dimensions, on which
  // their controllers announce their initialization. Nothing withdraws it.
  static std::shared_ptr<platform::MessageBroker> MessageHub();
  static void SetMessageHub(std::shared_ptr<platform::MessageBroker> hub);

  // The start-up's step that finds the scene's first server-time and input controllers. The server
  // clock counts from the UTC wall clock at this moment, so save dates and names stay in calendar order across runs; elapsed time
  // keeps coming from the engine's monotonic real time.
  static void FindAppBehaviours();
  // Nothing before FindAppBehaviours, or once the scene's component is gone.
  static std::shared_ptr<core::ServerTimeController> ServerTimeController();
  static std::shared_ptr<core::InputController> InputController();

  // The world camera's controller; setting it makes it CameraControllerLookup's.
  static std::shared_ptr<core::CameraController> CameraController();
  static void SetCameraController(std::shared_ptr<core::CameraController> controller);

  // The application's localization; setting it makes it the one every text lookup goes through.
  static std::shared_ptr<core::LocalizationController> LocalizationController();
  static void SetLocalizationController(std::shared_ptr<core::LocalizationController> controller);
  // The shared words of the localization controller; nothing before it.
  static std::shared_ptr<const core::CommonLocalizationKeys> Keys();

  static std::shared_ptr<IGameCycleController> GameCycleController();
  static void SetGameCycleController(std::shared_ptr<IGameCycleController> controller);
  static std::shared_ptr<core::SceneController> SceneController();
  static void SetSceneController(std::shared_ptr<core::SceneController> controller);
  static std::shared_ptr<UserDataController> UserData();
  static void SetUserData(std::shared_ptr<UserDataController> controller);

  // The cloud-save controllers, kept by the framework's states (nothing until a flow makes them).
  static std::shared_ptr<core::AndroidPlayGamesServicesController> AndroidPlayGamesServices();
  static std::shared_ptr<core::ISocialController> Social();

  // The list of saves, made at start-up; nothing before.
  static std::shared_ptr<AllSavesController> GetAllSavesController();
  static void SetAllSavesController(std::shared_ptr<AllSavesController> controller);
};

}  // namespace project
