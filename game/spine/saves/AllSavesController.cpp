/*
 * Keeps the list of local saves in step with the saves folder and decides which save to load and
 * which to fall back to. RefreshSaves drops the previous scan, reads the meta entity from the head
 * of the save files into the AppTemp dimension and lists a controller for each readable one,
 * newest first. The scan order settles which file fills the autosave and backup slots, since a
 * later match overwrites an earlier one. PreferredAutoSave weighs the local autosave against the
 * cloud one, and ContinueSave and GetNextPrioritySave build on its answer.
 */
#include "game/spine/saves/AllSavesController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/saves/SaveDataReader.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace project {

namespace {

// Deeper files first, then by path: the top-level files come last and win.
std::vector<std::filesystem::path> SaveFilesIn(const std::filesystem::path& folder) {
  std::vector<std::pair<int, std::filesystem::path>> found;
  std::error_code error;
  // The error code overloads keep a scan failure from throwing; a folder that cannot be opened
  // simply yields no files.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error); !error && it != std::filesystem::recursive_directory_iterator();
       it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == AllSavesController::SaveExtension)
      found.emplace_back(it.depth(), it->path());
  }
  // With "old/autosave.sav" at depth 1 and "autosave.sav" at depth 0, the nested one sorts first,
  // so RefreshSaves assigns the top-level one last.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second < b.second;
  });
  std::vector<std::filesystem::path> files;
  for (auto& [depth, path] : found) files.push_back(std::move(path));
  return files;
}

// The meta entity sits right after the header and a real one is well under a kilobyte: the head of
// the file is read in growing steps up to a limit, so a huge stray file costs at most that much.
constexpr std::size_t FirstMetaRead = 16 * 1024;

core::EntityPtr ReadMetaEntityOf(const std::filesystem::path& file) {
  // The limit goes 16, 64, 256 and 1024 KiB, and the last equals MetaReadLimit. Each round reads
  // again from the start of the file.
  for (std::size_t limit = FirstMetaRead;; limit *= 4) {
    const std::vector<std::uint8_t> head = platform::FileSystem::ReadFirstBytes(file, limit);
    try {
      return core::SaveDataReader::ReadMetaEntity(head);
    } catch (const platform::EndOfStreamException&) {
      // Fewer bytes than asked for means the whole file was already read, so a larger limit cannot
      // help and the file is truncated.
      if (head.size() < limit) throw;
      if (limit >= AllSavesController::MetaReadLimit)
        throw platform::SerializationException(fmt::format("no meta entity within its first {} bytes", AllSavesController::MetaReadLimit));
    }
  }
}

}  // namespace

std::filesystem::path AllSavesController::SavesDirectory() {
  return platform::Engine::Current().Application().PersistentDataPath() / "Saves";
}

void AllSavesController::ReleaseListed() {
  for (const auto& controller : saveControllers) {
    controller->Disable();
    controller->DestroyEntity();
  }
}

void AllSavesController::RefreshSaves() {
  // This has to run before the clear, because it walks the list to find the entities to destroy. A
  // controller kept from an earlier scan is left without its entity.
  ReleaseListed();
  saveControllers.clear();
  // The cloud save stays as it is, since a folder scan could not find it again.
  autoSave.reset();
  backupSave.reset();
  const std::filesystem::path folder = SavesDirectory();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto dimension = core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp);
  for (const auto& file : SaveFilesIn(folder)) {
    core::EntityPtr entity;
    try {
      entity = ReadMetaEntityOf(file);
      // A meta the dimension refuses (a type of None, a second unique entity of a type) is as unreadable.
      dimension->AddEntity(entity);
    } catch (const std::exception& failure) {
      platform::Log::Warning(fmt::format("Saves: '{}' is left out: {}", file.string(), failure.what()));
      continue;
    }
    auto controller = core::ECF::CreateController<SaveController>(*entity);
    core::EntityBindingsUtility::LinkMainController(*entity, controller);
    // FileName is derived from the path, so the path must be set before the two name checks below.
    controller->SetSavePath(file);
    saveControllers.push_back(controller);
    if (controller->FileName() == AutoSaveName) autoSave = controller;
    if (controller->FileName() == BackupSaveName) backupSave = controller;
  }
  OrderSaveControllers();
}

core::SaveMetaPtr AllSavesController::PreferredAutoSave() const {
  if (!autoSave) return cloudSave;
  if (!cloudSave) return autoSave;
  // Equal play times favour the local autosave.
  return autoSave->TotalTimePlayed() >= cloudSave->TotalTimePlayed() ? core::SaveMetaPtr(autoSave) : cloudSave;
}

core::SaveMetaPtr AllSavesController::ContinueSave() const {
  if (auto preferred = PreferredAutoSave()) return preferred;
  return backupSave;
}

// Saves are compared by pointer, so the argument must be one of the currently listed objects. With
// 5 hours played locally and 3 in the cloud, the chain is autosave, cloud save, backup, nothing;
// with the times swapped, the cloud save comes first and the autosave second.
core::SaveMetaPtr AllSavesController::GetNextPrioritySave(const core::SaveMetaPtr& saveMeta) const {
  if (saveMeta && saveMeta->IsBackup()) return nullptr;
  if (saveMeta != PreferredAutoSave()) return backupSave;
  if (saveMeta && saveMeta->IsCloud() && autoSave) return autoSave;
  if (saveMeta && saveMeta->IsLocal() && cloudSave) return cloudSave;
  return backupSave;
}

void AllSavesController::SaveToBackup(const core::SaveMetaPtr& saveMeta) {
  // The cast gives null for a cloud save as well as for a null argument, and both end here.
  const auto local = std::dynamic_pointer_cast<SaveController>(saveMeta);
  if (!local) return;
  try {
    const auto bytes = platform::FileSystem::ReadAllBytes(local->SavePath());
    platform::FileSystem::WriteAllBytesAtomic(SavesDirectory() / (std::string(BackupSaveName) + SaveExtension), bytes);
  } catch (const std::exception& failure) {
    platform::Log::Error(fmt::format("Saves: the backup copy of '{}' failed: {}", local->SavePath().string(), failure.what()));
    return;
  }
  // The rescan lists the new backup and replaces every controller, including the one passed in.
  // After a failed copy it is skipped, so the list stays as it was.
  RefreshSaves();
}

std::shared_ptr<SaveController> AllSavesController::LastManual() const {
  // The first match is the newest only because the list is kept ordered newest first.
  for (const auto& controller : saveControllers)
    if (controller->FileName() != AutoSaveName && controller->FileName() != BackupSaveName) return controller;
  return nullptr;
}

void AllSavesController::OrderSaveControllers() {
  std::stable_sort(saveControllers.begin(), saveControllers.end(),
                   [](const auto& a, const auto& b) { return a->SaveDateTime() > b->SaveDateTime(); });
}

void AllSavesController::AddWritten(const std::shared_ptr<SaveController>& controller) {
  if (std::find(saveControllers.begin(), saveControllers.end(), controller) == saveControllers.end())
    saveControllers.push_back(controller);
  // Sorting is needed even when nothing was added: an overwritten save is already listed, but its
  // save time has changed.
  OrderSaveControllers();
}

}  // namespace project
