#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/support/TempFolder.h"

namespace core {
class Dimension;
class LocalizationController;
class ServerTimeController;
}  // namespace core

namespace platform {
class MessageBroker;
class SceneObject;
}  // namespace platform

namespace project::lifesim {

// What a game needs around it, without a window: the registry of every layer's types, an engine on a
// manual clock whose data folder is the given one, the asset system the first scene starts, the
// application's dimensions with their broker and localization, and the scene's server clock. Every
// hook is withdrawn when it goes. One at a time.
class HeadlessWorld {
 public:
  explicit HeadlessWorld(const std::filesystem::path& dataFolder);
  ~HeadlessWorld();
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  platform::LogCapture& Log() { return log; }
  // The application's temporary dimension, where the new-game configuration entity is made.
  const std::shared_ptr<core::Dimension>& AppTemp() const { return appTemp; }

 private:
  platform::LogCapture log;
  testsupport::TempFolder userFolder;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<platform::SceneObject> inputScene;
  std::weak_ptr<platform::SceneObject> assetSystemObject;
  std::shared_ptr<core::ServerTimeController> serverClock;
  std::shared_ptr<core::Dimension> application;
  std::shared_ptr<core::Dimension> appTemp;
  std::shared_ptr<platform::MessageBroker> broker;
  std::shared_ptr<core::LocalizationController> localization;
};

}  // namespace project::lifesim
