#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/saves/ISaveMeta.h"
#include "game/spine/saves/SaveController.h"

namespace project {

// The list of local saves in the saves folder (the autosave, the backup and the manual saves) and
// the platform's cloud autosave once resolved; the one place that chooses which save to load first
// and which to fall back to.
class AllSavesController final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AllSavesController;
  static constexpr const char* SaveExtension = ".sav";
  static constexpr const char* AutoSaveName = "autosave";
  static constexpr const char* BackupSaveName = "backup";
  // The scan reads no more of a file than this to find its meta entity; a file without one in that
  // much is left out.
  static constexpr std::size_t MetaReadLimit = 1024 * 1024;
  AllSavesController() = default;
  explicit AllSavesController(core::BlankTag) {}

  // The persistent data folder followed by "/Saves/".
  static std::filesystem::path SavesDirectory();

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Rebuilds the lists from the folder (made when missing). Files in subfolders are read before the
  // top-level ones, so a top-level autosave or backup always wins over a stale copy further down.
  // Only names ending exactly in ".sav" count; a file whose meta entity cannot be read is left out.
  // Only the head of each file is read (at most MetaReadLimit bytes), whatever its size.
  void RefreshSaves();

  bool AnySaveExists() const { return !saveControllers.empty() || cloudSave != nullptr; }
  bool AutoSaveExists() const { return autoSave != nullptr; }
  bool BackupSaveExists() const { return backupSave != nullptr; }
  bool CloudSaveExists() const { return cloudSave != nullptr; }

  // The autosave to continue: the local one unless the cloud one has played longer.
  core::SaveMetaPtr PreferredAutoSave() const;
  // The save Continue starts from: the preferred autosave, else the backup, from which the game
  // cycle's fall-backs go on; nothing when neither is listed.
  core::SaveMetaPtr ContinueSave() const;
  // The save to try after the given one failed to load; nothing when there is none.
  core::SaveMetaPtr GetNextPrioritySave(const core::SaveMetaPtr& saveMeta) const;
  // A local save is copied over "backup.sav", then the folder is rescanned; others are ignored.
  void SaveToBackup(const core::SaveMetaPtr& saveMeta);
  // The newest save that is neither the autosave nor the backup.
  std::shared_ptr<SaveController> LastManual() const;
  // Newest first; equal times keep their order.
  void OrderSaveControllers();

  const std::vector<std::shared_ptr<SaveController>>& SaveControllers() const { return saveControllers; }
  const std::shared_ptr<SaveController>& AutoSave() const { return autoSave; }
  void SetAutoSave(std::shared_ptr<SaveController> controller) { autoSave = std::move(controller); }
  const std::shared_ptr<SaveController>& BackupSave() const { return backupSave; }
  const core::SaveMetaPtr& CloudSave() const { return cloudSave; }
  void SetCloudSave(core::SaveMetaPtr meta) { cloudSave = std::move(meta); }
  // Adds a written save to the list when it is not there, and orders the list.
  void AddWritten(const std::shared_ptr<SaveController>& controller);

 protected:
  void PrimeInitialization() override { RefreshSaves(); }

 private:
  // The meta entities of the previous scan leave the AppTemp dimension.
  void ReleaseListed();

  std::vector<std::shared_ptr<SaveController>> saveControllers;
  std::shared_ptr<SaveController> autoSave;
  std::shared_ptr<SaveController> backupSave;
  core::SaveMetaPtr cloudSave;
};

}  // namespace project
