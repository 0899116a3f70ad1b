#pragma once

#include <cstdint>
#include <memory>

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/ISocialController.h"
#include "framework/services/versions/VersionsController.h"

namespace platform {
class MessageBroker;
}

namespace core {
class InputController;
class ServerTimeController;
}  // namespace core

namespace project {

class AllSavesController;

// The application root. For now it answers the running version; the start-up sequence grows here.
class App {
 public:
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
  // clock counts from the UTC wall clock at this moment, so save dates and names stay in calendar
  // order across runs; elapsed time keeps coming from the engine's monotonic real time.
  static void FindAppBehaviours();
  // Nothing before FindAppBehaviours, or once the scene's component is gone.
  static std::shared_ptr<core::ServerTimeController> ServerTimeController();
  static std::shared_ptr<core::InputController> InputController();

  // The cloud-save controllers, kept by the framework's states (nothing until a flow makes them).
  static std::shared_ptr<core::AndroidPlayGamesServicesController> AndroidPlayGamesServices();
  static std::shared_ptr<core::ISocialController> Social();

  // The list of saves, made at start-up; nothing before.
  static std::shared_ptr<AllSavesController> GetAllSavesController();
  static void SetAllSavesController(std::shared_ptr<AllSavesController> controller);
};

}  // namespace project
