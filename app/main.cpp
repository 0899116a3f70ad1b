#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "framework/foundation/registry/TypeUtilities.h"
#include "game/spine/App.h"
#include "game/spine/SpineTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/application/ApplicationFolders.h"
#include "platform/engine/application/CommandLineOptions.h"
#include "platform/engine/application/SystemUrlOpener.h"
#include "platform/engine/preferences/FilePreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/gameservices/GameServices.h"

namespace {

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(argv0) : path;
}

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLineOptions options;
  try {
    options = platform::CommandLineOptions::Parse(argc, argv);
  } catch (const platform::ArgumentException& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  // Building the registry first makes a duplicate alias fail at start-up rather than mid-game.
  project::UseSpineTypes();
  core::TypeUtilities::Registry();

  platform::Engine engine;
  engine.Application().SetFolders(platform::ApplicationFolders::Resolve(options, ExecutablePath(argv[0])));
  engine.Application().SetUrlOpener(std::make_shared<platform::SystemUrlOpener>());
  platform::Preferences::Use(std::make_shared<platform::FilePreferencesStore>(
      engine.Application().PersistentDataPath() / platform::FilePreferencesStore::FileName));
  // The desktop has no platform game services: cloud saves work only against a folder named by a setting.
  platform::GameServices::UseDesktop(options.cloudDir);

  const int version = project::App::Version();
  std::printf("LifeSim %d.%d.%d\n", version / 10000, version / 100 % 100, version % 100);

  platform::GameServices::Use(nullptr);
  platform::GameServices::UseGameCentre(nullptr);
  platform::Preferences::Use(nullptr);
  return 0;
}
