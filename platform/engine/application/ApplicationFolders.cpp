/*
 * Works out the data and persistent folders from the command line, the environment and the
 * executable's place. It only builds paths: nothing is created or checked for existence.
 */
#include "platform/engine/application/ApplicationFolders.h"

#include <cstdlib>

namespace platform {

namespace {

std::filesystem::path DefaultPersistentPath(const std::filesystem::path& executableFolder) {
  // An unset, empty or relative value is passed over and the next choice is tried.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
    return std::filesystem::path(dataHome) / "LifeSim";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::filesystem::path(home) / ".local" / "share" / "LifeSim";
  return executableFolder / "user";
}

}  // namespace

ApplicationFolders ApplicationFolders::Resolve(const CommandLineOptions& options,
                                               const std::filesystem::path& executablePath) {
  // Made absolute first, since a bare "lifesim" has no parent folder. "/opt/game/lifesim" gives
  // "/opt/game", and so the default data folder "/opt/game/data". Relative paths are taken from
  // the working directory at the time of this call.
  const std::filesystem::path executableFolder = std::filesystem::absolute(executablePath).parent_path();
  ApplicationFolders folders;
  folders.dataPath = options.dataDir ? std::filesystem::absolute(*options.dataDir) : executableFolder / "data";
  folders.persistentDataPath =
      options.userDir ? std::filesystem::absolute(*options.userDir) : DefaultPersistentPath(executableFolder);
  return folders;
}

}  // namespace platform
