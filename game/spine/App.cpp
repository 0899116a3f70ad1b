#include "game/spine/App.h"

#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/input/InputController.h"
#include "framework/services/time/ServerTime.h"
#include "framework/services/time/ServerTimeController.h"
#include "game/spine/saves/AllSavesController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/reactive/MessageBroker.h"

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

std::shared_ptr<platform::MessageBroker>& Hub() {
  static std::shared_ptr<platform::MessageBroker> hub;
  return hub;
}

struct SceneBehaviours {
  platform::ObjectHandle<core::ServerTimeController> serverTime;
  platform::ObjectHandle<core::InputController> input;
};

SceneBehaviours& Behaviours() {
  static SceneBehaviours behaviours;
  return behaviours;
}

}  // namespace

void App::FindAppBehaviours() {
  const auto& scenes = platform::Engine::Current().Scenes();
  const auto serverTime = scenes.FindFirstObjectOfType<core::ServerTimeController>();
  Behaviours().serverTime = serverTime;
  Behaviours().input = scenes.FindFirstObjectOfType<core::InputController>();
  if (serverTime) serverTime->SetLoginTimestamp(core::ServerTime::UtcNow());
}

std::shared_ptr<core::ServerTimeController> App::ServerTimeController() { return Behaviours().serverTime.Get(); }

std::shared_ptr<core::InputController> App::InputController() { return Behaviours().input.Get(); }

std::shared_ptr<platform::MessageBroker> App::MessageHub() { return Hub(); }

void App::SetMessageHub(std::shared_ptr<platform::MessageBroker> hub) {
  Hub() = std::move(hub);
  for (const core::DimensionName name : {core::DimensionName::Application, core::DimensionName::AppTemp})
    core::DimensionsUtility::SetBrokerSource(name, Hub() ? core::DimensionsUtility::BrokerSource([] { return Hub(); }) : nullptr);
}

std::int32_t App::Version() { return core::RunningVersion::Get(); }

core::VersionsController& App::InitializeVersions() {
  auto controller = std::make_shared<core::VersionsController>();
  controller->Initialize();
  SetVersionsController(controller);
  return *controller;
}

void App::SetVersionsController(std::shared_ptr<core::VersionsController> controller) {
  Controller() = controller;
  if (controller)
    core::RunningVersion::SetSource([controller] { return controller->Version(); });
  else
    core::RunningVersion::SetSource(nullptr);
}

std::shared_ptr<core::VersionsController> App::GetVersionsController() { return Controller(); }

std::shared_ptr<core::AndroidPlayGamesServicesController> App::AndroidPlayGamesServices() {
  return core::CloudSaveControllers::AndroidPlayGamesServices();
}

std::shared_ptr<core::ISocialController> App::Social() { return core::CloudSaveControllers::Social(); }

std::shared_ptr<AllSavesController> App::GetAllSavesController() { return Saves(); }

void App::SetAllSavesController(std::shared_ptr<AllSavesController> controller) { Saves() = std::move(controller); }

}  // namespace project
