#pragma once

#include <cstdint>
#include <memory>

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/ISocialController.h"
#include "framework/services/versions/VersionsController.h"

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

  // The cloud-save controllers, kept by the framework's states (nothing until a flow makes them).
  static std::shared_ptr<core::AndroidPlayGamesServicesController> AndroidPlayGamesServices();
  static std::shared_ptr<core::ISocialController> Social();

  // The list of saves, made at start-up; nothing before.
  static std::shared_ptr<AllSavesController> GetAllSavesController();
  static void SetAllSavesController(std::shared_ptr<AllSavesController> controller);
};

}  // namespace project
