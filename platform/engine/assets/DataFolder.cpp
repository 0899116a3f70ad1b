/*
 * Turns locations from designer data into paths inside the data folder and reads assets from them.
 * A location passes two checks: its text must be a plain relative path, and its real place, with
 * symbolic links followed, must lie under the real data folder. Resolve does not ask whether the
 * file exists; ReadAsset does, and then hands it to AssetTypes.
 */
#include "platform/engine/assets/DataFolder.h"

#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetTypes.h"

namespace platform {

namespace {

bool IsSafeRelative(std::string_view location) {
  // A NUL would end the name early in system calls, which would then open a different path from
  // the one checked.
  if (location.empty() || location.find('\0') != std::string_view::npos) return false;
  const std::filesystem::path path(location);
  if (path.is_absolute() || path.has_root_path()) return false;
  // Whole segments are compared, so "a..b" passes, while "ui/../x" is refused although it would
  // stay inside.
  for (const auto& segment : path)
    if (segment == "..") return false;
  return true;
}

// Whether the path lies in the folder, compared segment by segment (so "data2" is not inside "data").
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto pathSegment = path.begin();
  for (auto folderSegment = folder.begin(); folderSegment != folder.end(); ++folderSegment, ++pathSegment) {
    if (folderSegment->empty()) continue;  // a trailing separator
    if (pathSegment == path.end() || *pathSegment != *folderSegment) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& dataFolder,
                                                         std::string_view subfolder, std::string_view location) {
  if (!IsSafeRelative(location)) return std::nullopt;
  // An empty subfolder means the data folder itself, whereas an empty location is refused above.
  if (!subfolder.empty() && !IsSafeRelative(subfolder)) return std::nullopt;
  const std::filesystem::path path = dataFolder / std::filesystem::path(subfolder) / std::filesystem::path(location);
  std::error_code error;
  // Both sides are made canonical, because the data folder may itself be reached through a link.
  // weakly_canonical accepts a path whose last parts do not exist, so a missing file still
  // resolves.
  const std::filesystem::path root = std::filesystem::weakly_canonical(dataFolder, error);
  if (error) return std::nullopt;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  if (error || !IsInside(real, root)) return std::nullopt;
  // The path as composed is returned, not the canonical one, so messages show the folder the way
  // the application names it.
  return path;
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view subfolder, std::string_view location) {
  return Resolve(Engine::Current().Application().DataPath(), subfolder, location);
}

std::shared_ptr<EngineObject> DataFolder::ReadAsset(std::string_view location, std::string_view typeName) {
  const std::filesystem::path& dataFolder = Engine::Current().Application().DataPath();
  const auto file = Resolve(dataFolder, {}, location);
  if (!file) throw FormatException("The location '" + std::string(location) + "' is outside the data folder " + dataFolder.string());
  std::error_code error;
  if (!std::filesystem::is_regular_file(*file, error)) throw FileNotFoundException("Could not find file '" + file->string() + "'");
  return AssetTypes::Read(typeName, AssetSource::FromFile(*file, std::string(location)));
}

}  // namespace platform
