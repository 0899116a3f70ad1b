/*
 * Ties a save file's path to the meta entity that describes it. The setters write into components
 * shared with that entity, so serializing the entity stores what the getters return. Reading the
 * full save goes back to the file and reports through the callback.
 */
#include "game/spine/saves/SaveController.h"

#include <exception>
#include <system_error>
#include <vector>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/utilities/DateTimeText.h"
#include "framework/services/saves/SaveDataReader.h"
#include "platform/core/FileSystem.h"

namespace project {

std::shared_ptr<SaveController> SaveController::CreateOnNewEntity() {
  return core::ECF::CreateWithNewEntity<SaveController>(core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp));
}

void SaveController::SetEntity(const core::EntityPtr& entity) {
  core::MainController::SetEntity(entity);
  // Components read from a file are kept and missing ones are added, so the accessors can rely on
  // all three once an entity is set.
  versionComponent = entity->GetOrAdd<core::VersionComponent>();
  dateTimeComponent = entity->GetOrAdd<core::DateTimeComponent>();
  timeSpanComponent = entity->GetOrAdd<core::TimeSpanComponent>();
}

std::string SaveController::SaveName() const {
  return core::DateTimeText::FileStamp(SaveDateTime()) + " v" + versionComponent->ToString();
}

void SaveController::SetVersion(const core::VersionComponent& version) {
  // The member and the entity must share the new component; otherwise Version and the written file
  // would disagree.
  versionComponent = std::make_shared<core::VersionComponent>(version.major, version.minor, version.build);
  GetEntity()->AddOrReplace(versionComponent);
}

void SaveController::ReadSaveData(const ReadCallback& callback) const {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return callback(nullptr, nullptr, core::AppError::NoSaveAtPath(path.string()));
  std::vector<std::uint8_t> bytes;
  try {
    bytes = platform::FileSystem::ReadAllBytes(path);
  } catch (const std::exception&) {
    // The exception is captured inside the handler, where it is still the current one, and travels
    // on with the error.
    return callback(nullptr, nullptr, core::AppError::SaveDeserialization(std::current_exception()));
  }
  // The version passed on comes from the meta entity held here, not from the bytes just read.
  core::SaveDataReader::Answer(bytes, Version(), callback);
}

}  // namespace project
