#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "framework/foundation/utilities/DateTime.h"
#include "framework/services/saves/ISaveMeta.h"
#include "framework/services/time/DateTimeComponent.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/versions/VersionComponent.h"

namespace project {

// A local save file, described by its meta entity in the AppTemp dimension: the version that wrote
// it, the save time and the total time played.
class SaveController final : public core::MainController, public core::ISaveMeta {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SaveController;
  SaveController() = default;
  explicit SaveController(core::BlankTag) {}

  // A controller on a new meta entity of the AppTemp dimension.
  static std::shared_ptr<SaveController> CreateOnNewEntity();

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // Gets or adds the three components.
  void SetEntity(const core::EntityPtr& entity) override;
  // The save name.
  std::string ToString() const override { return SaveName(); }

  // The save time "yyyy-MM-dd HH-mm-ss", a space, and "v" with the version "major-minor-build":
  // "2024-03-05 14-07-09 v1-2-3".
  std::string SaveName() const;
  core::DateTime SaveDateTime() const { return dateTimeComponent->dateTime; }
  void SetSaveDateTime(core::DateTime dateTime) { dateTimeComponent->dateTime = dateTime; }
  const std::filesystem::path& SavePath() const { return path; }
  void SetSavePath(std::filesystem::path savePath) { path = std::move(savePath); }
  // The path's file name without its extension.
  std::string FileName() const { return path.stem().string(); }
  void SetTotalTimePlayed(core::TimeSpan played) { timeSpanComponent->timeSpan = played; }
  // Replaces the meta entity's version by a copy of the given one.
  void SetVersion(const core::VersionComponent& version);

  // ISaveMeta.
  std::int32_t Version() const override { return versionComponent->AppVersion(); }
  bool IsLocal() const override { return true; }
  bool IsCloud() const override { return false; }
  bool IsBackup() const override { return FileName().find("backup") != std::string::npos; }
  bool HasError() const override { return false; }
  core::TimeSpan TotalTimePlayed() const override { return timeSpanComponent->timeSpan; }
  // 101 "Нет сейва в " and the path when the file is gone; 102 when the save is newer than the
  // application; 103 (no text) when the file cannot be read whole.
  void ReadSaveData(const ReadCallback& callback) const override;

 private:
  std::shared_ptr<core::VersionComponent> versionComponent;
  std::shared_ptr<core::DateTimeComponent> dateTimeComponent;
  std::shared_ptr<core::TimeSpanComponent> timeSpanComponent;
  std::filesystem::path path;
};

}  // namespace project
