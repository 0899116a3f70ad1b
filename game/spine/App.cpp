#include "game/spine/App.h"

#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "game/spine/saves/AllSavesController.h"

namespace project {

namespace {

std::shared_ptr<AllSavesController>& Saves() {
  static std::shared_ptr<AllSavesController> controller;
  return controller;
}

std::shared_ptr<core::VersionsController>& Controller() {
  static std::shared_ptr<core::VersionsController> controller;
  return controller;
}

}  // namespace

std::int32_t App::Version() { return core::RunningVersion::Get(); }

core::VersionsController& App::InitializeVersions() {
  auto controller = std::make_shared<core::VersionsController>();
  controller->Initialize();
  Controller() = controller;
  core::RunningVersion::SetSource([controller] { return controller->Version(); });
  return *controller;
}

std::shared_ptr<core::VersionsController> App::GetVersionsController() { return Controller(); }

std::shared_ptr<core::AndroidPlayGamesServicesController> App::AndroidPlayGamesServices() {
  return core::CloudSaveControllers::AndroidPlayGamesServices();
}

std::shared_ptr<core::ISocialController> App::Social() { return core::CloudSaveControllers::Social(); }

std::shared_ptr<AllSavesController> App::GetAllSavesController() { return Saves(); }

void App::SetAllSavesController(std::shared_ptr<AllSavesController> controller) { Saves() = std::move(controller); }

}  // namespace project
