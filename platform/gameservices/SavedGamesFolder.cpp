/*
 * Stores each version as one file whose name is both its id and its place in the order of writing,
 * so the sequence is not repeated inside the file. Write picks the next number, builds the bytes,
 * writes them and only then removes what they replace; ReadVersionFile undoes that layout for
 * Versions, AllVersions and ReadData alike. Names and ids are checked before they become part of a
 * path. Nothing is cached, so handles on the same folder see each other's changes.
 */
#include "platform/gameservices/SavedGamesFolder.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// "LSSG", a format byte, then played-time ticks (8 bytes), the description's byte count (4 bytes)
// and its bytes, then the data to the end of the file. Numbers are little-endian.
constexpr std::uint8_t Magic[4] = {'L', 'S', 'S', 'G'};
constexpr std::uint8_t Format = 1;
// 4 + 1 + 8 + 4 = 17: the ticks start at byte 5, the description's size at 13 and its text at 17.
// ReadVersionFile uses the first two offsets as plain numbers, so both places must change
// together.
constexpr std::size_t FixedHeaderSize = sizeof(Magic) + 1 + 8 + 4;

// Lowest byte first: 300 in four bytes is 2C 01 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Does no bounds check; the caller makes sure that at + bytes lies within the input.
std::uint64_t GetLittleEndian(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
  return value;
}

// Accepts digits only, which also keeps separators and dots out of paths. Eighteen digits always
// fit in 64 bits, so stoll cannot overflow.
std::optional<std::int64_t> SequenceOf(const std::string& id) {
  if (id.empty() || id.size() > 18 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(id);
}

}  // namespace

SavedGamesFolder::SavedGamesFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool SavedGamesFolder::IsValidName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
  });
}

std::filesystem::path SavedGamesFolder::VersionPath(const std::string& name, const std::string& id) const {
  return root_ / name / (id + VersionExtension);
}

std::optional<SavedGamesFolder::VersionFile> SavedGamesFolder::ReadVersionFile(const std::filesystem::path& path,
                                                                               const std::string& name) {
  const auto sequence = SequenceOf(path.stem().string());
  if (!sequence) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = FileSystem::ReadAllBytes(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // The size is tested first, so the reads at fixed offsets below stay inside the file.
  if (bytes.size() < FixedHeaderSize || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0 || bytes[4] != Format) {
    Log::Warning(fmt::format("Saved games: '{}' is not a saved-game version; it is left out", path.string()));
    return std::nullopt;
  }
  const std::span<const std::uint8_t> view(bytes);
  const auto descriptionSize = static_cast<std::size_t>(GetLittleEndian(view, 13, 4));
  // The subtraction cannot wrap after the size check above. A 40-byte file leaves 23 bytes, so a
  // description size of 24 is refused.
  if (descriptionSize > bytes.size() - FixedHeaderSize) {
    Log::Warning(fmt::format("Saved games: '{}' is cut short; it is left out", path.string()));
    return std::nullopt;
  }
  VersionFile file;
  file.metadata.name = name;
  file.metadata.id = path.stem().string();
  file.metadata.sequence = *sequence;
  file.metadata.playedTimeTicks = static_cast<std::int64_t>(GetLittleEndian(view, 5, 8));
  file.metadata.description.assign(reinterpret_cast<const char*>(bytes.data() + FixedHeaderSize), descriptionSize);
  file.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(FixedHeaderSize + descriptionSize), bytes.end());
  return file;
}

std::vector<SavedGameMetadata> SavedGamesFolder::Versions(const std::string& name) const {
  std::vector<SavedGameMetadata> versions;
  if (!IsValidName(name)) return versions;
  std::error_code error;
  const std::filesystem::path folder = root_ / name;
  if (!std::filesystem::is_directory(folder, error)) return versions;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != VersionExtension) continue;
    if (auto file = ReadVersionFile(entry.path(), name)) versions.push_back(std::move(file->metadata));
  }
  // Sorted by number, not by id text, which would put 10 before 9. LocalGameCentre relies on
  // back() being the newest.
  std::sort(versions.begin(), versions.end(),
            [](const SavedGameMetadata& a, const SavedGameMetadata& b) { return a.sequence < b.sequence; });
  return versions;
}

std::vector<SavedGameMetadata> SavedGamesFolder::AllVersions() const {
  std::vector<std::string> names;
  std::error_code error;
  if (std::filesystem::is_directory(root_, error))
    for (const auto& entry : std::filesystem::directory_iterator(root_, error))
      if (entry.is_directory(error) && IsValidName(entry.path().filename().string()))
        names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted to keep the result stable.
  std::sort(names.begin(), names.end());
  std::vector<SavedGameMetadata> all;
  for (const auto& name : names) {
    auto versions = Versions(name);
    all.insert(all.end(), versions.begin(), versions.end());
  }
  return all;
}

std::optional<std::vector<std::uint8_t>> SavedGamesFolder::ReadData(const SavedGameMetadata& version) const {
  if (!IsValidName(version.name) || !SequenceOf(version.id)) return std::nullopt;
  auto file = ReadVersionFile(VersionPath(version.name, version.id), version.name);
  if (!file) return std::nullopt;
  return std::move(file->data);
}

SavedGameMetadata SavedGamesFolder::Write(const std::string& name, const SavedGameMetadataUpdate& update,
                                          std::span<const std::uint8_t> data, const std::vector<std::string>& replacedIds) const {
  if (!IsValidName(name)) throw ArgumentException("Saved games: '" + name + "' is not a saved-game name");
  // Every numeric file name counts, even that of a damaged file, so the new version gets a number
  // above them all: with 3 and 7 present it is 8, in an empty folder 1.
  std::int64_t sequence = 1;
  std::error_code error;
  if (std::filesystem::is_directory(root_ / name, error))
    for (const auto& entry : std::filesystem::directory_iterator(root_ / name, error))
      if (const auto existing = SequenceOf(entry.path().stem().string())) sequence = std::max(sequence, *existing + 1);

  std::vector<std::uint8_t> bytes(std::begin(Magic), std::end(Magic));
  bytes.push_back(Format);
  PutLittleEndian(bytes, static_cast<std::uint64_t>(update.playedTimeTicks), 8);
  PutLittleEndian(bytes, update.description.size(), 4);
  bytes.insert(bytes.end(), update.description.begin(), update.description.end());
  bytes.insert(bytes.end(), data.begin(), data.end());

  SavedGameMetadata written{name, std::to_string(sequence), update.playedTimeTicks, update.description, sequence};
  // A failure here throws before any removal, so the replaced versions survive.
  FileSystem::WriteAllBytesAtomic(VersionPath(name, written.id), bytes);
  // Remove looks only at the name and id, so the other fields stay blank.
  for (const auto& id : replacedIds)
    if (id != written.id) Remove(SavedGameMetadata{name, id, 0, "", 0});
  return written;
}

void SavedGamesFolder::Remove(const SavedGameMetadata& version) const {
  if (!IsValidName(version.name) || !SequenceOf(version.id)) return;
  // Errors are dropped: a file that cannot be deleted stays and is listed again by Versions.
  std::error_code ignored;
  std::filesystem::remove(VersionPath(version.name, version.id), ignored);
}

}  // namespace platform
