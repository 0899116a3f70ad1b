#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "framework/foundation/registry/TypeUtilities.h"
#include "game/screens/ScreensTypes.h"
#include "game/spine/App.h"
#include "game/spine/AppTypes.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/FileAnalyticsSink.h"
#include "platform/analytics/NullAnalyticsSink.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/application/ApplicationFolders.h"
#include "platform/engine/application/CommandLineOptions.h"
#include "platform/engine/application/SystemUrlOpener.h"
#include "platform/engine/preferences/FilePreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/gameservices/GameServices.h"
#include "platform/sdl/GameWindow.h"

namespace {

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(argv0) : path;
}

}  // namespace

int main(int argc, char** argv) {
  const int version = project::App::Version();
  const std::string versionText = "LifeSim " + std::to_string(version / 10000) + "." + std::to_string(version / 100 % 100) +
                                  "." + std::to_string(version % 100);
  platform::CommandLineOptions options;
  try {
    options = platform::CommandLineOptions::Parse(argc, argv, versionText);
  } catch (const platform::ArgumentException& error) {
    std::fprintf(stderr, "%s\nRun with --help for more information.\n", error.what());
    return 2;
  }
  if (options.exitText) {
    std::fputs(options.exitText->c_str(), stdout);
    return 0;
  }
  if (!options.otherArguments.empty()) {
    std::fprintf(stderr, "Unknown argument: %s\nRun with --help for more information.\n", options.otherArguments.front().c_str());
    return 2;
  }
  // Every layer's classes are known before the first use, and building the registry now makes a
  // duplicate alias fail at start-up rather than mid-game.
  try {
    project::UseAppTypes();
    project::UseScreensTypes();
    core::TypeUtilities::Registry();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }

  platform::Engine engine;
  engine.Application().SetFolders(platform::ApplicationFolders::Resolve(options, ExecutablePath(argv[0])));
  engine.Application().SetUrlOpener(std::make_shared<platform::SystemUrlOpener>());
  // Two copies on one user folder would write each other's saves and preferences over: the second
  // one does not start.
  const auto& userFolder = engine.Application().PersistentDataPath();
  std::unique_ptr<platform::FolderLock> folderLock;
  try {
    folderLock = platform::FolderLock::TryAcquire(userFolder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The user folder %s cannot be used: %s\n", userFolder.string().c_str(), error.what());
    return 1;
  }
  if (!folderLock) {
    std::fprintf(stderr, "Another copy of the game is running on the user folder %s; close it first.\n", userFolder.string().c_str());
    return 1;
  }
  // Writes cut short by a crash leave their temporary files; only this process writes here now.
  if (const int removed = platform::FileSystem::RemoveLeftoverTemporaryFiles(userFolder); removed > 0)
    platform::Log::Info("Removed " + std::to_string(removed) + " temporary files of interrupted writes");
  platform::Preferences::Use(std::make_shared<platform::FilePreferencesStore>(
      engine.Application().PersistentDataPath() / platform::FilePreferencesStore::FileName));
  // The desktop has no platform game services: cloud saves work only against a folder named by a setting.
  platform::GameServices::UseDesktop(options.cloudDir);

  if (options.noAnalytics)
    platform::Analytics::Use(std::make_shared<platform::NullAnalyticsSink>());
  else
    platform::Analytics::Use(std::make_shared<platform::FileAnalyticsSink>(userFolder / std::string(platform::FileAnalyticsSink::FileName)));
  // Designer data the start cannot decode ends it with one message (the start-up ends this).
  platform::AssetTypes::SetStrict(true);
  // The splash scene loads the game scene, whose start-up object runs the application's start-up.
  const int exitCode = platform::GameWindow::Run(options, versionText, "Splash");

  project::App::Disable();
  // Values whose write failed during the run get one more try.
  platform::Preferences::Save();
  platform::Analytics::Use(nullptr);
  platform::GameServices::Use(nullptr);
  platform::GameServices::UseGameCentre(nullptr);
  platform::Preferences::Use(nullptr);
  return exitCode;
}
