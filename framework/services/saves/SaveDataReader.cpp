/*
 * Turns save bytes into a meta entity, a version with its play time, or a whole game, and reports
 * the outcome through a callback. The read methods start a new BinaryReader at the first byte and
 * take the header first, because its context is handed to the records that follow. They raise on
 * bad data, while Answer checks the version before parsing and turns a read failure into an
 * AppError.
 */
#include "framework/services/saves/SaveDataReader.h"

#include <exception>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/foundation/utilities/VersionNumber.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "platform/core/Exceptions.h"

namespace core {

std::shared_ptr<Entity> SaveDataReader::ReadMetaEntity(std::span<const std::uint8_t> bytes) {
  BinaryReader reader(bytes);
  SerializationContext header = BinarySerializerRuntime::ReadSerializationContext(reader);
  return BinarySerializerRuntime::Deserialize<Entity>(reader, &header);
}

SaveDataReader::MetaInfo SaveDataReader::ReadMeta(std::span<const std::uint8_t> bytes) {
  MetaInfo meta;
  meta.entity = ReadMetaEntity(bytes);
  const auto version = meta.entity->Get<VersionComponent>();
  const auto played = meta.entity->Get<TimeSpanComponent>();
  // Both components are required because they are dereferenced just below.
  if (!version || !played) throw platform::SerializationException("The save's meta entity has no version or no time played");
  meta.version = version->AppVersion();
  meta.totalTimePlayed = played->timeSpan;
  return meta;
}

std::pair<std::shared_ptr<Entity>, std::shared_ptr<GameState>> SaveDataReader::ReadSave(std::span<const std::uint8_t> bytes) {
  BinaryReader reader(bytes);
  SerializationContext header = BinarySerializerRuntime::ReadSerializationContext(reader);
  auto entity = BinarySerializerRuntime::Deserialize<Entity>(reader, &header);
  auto gameState = BinarySerializerRuntime::Deserialize<GameState>(reader, &header);
  // ReadSave insists that nothing is left over, whereas ReadMetaEntity stops after the first
  // record and ignores the rest.
  if (!reader.AtEnd()) throw platform::SerializationException("The save goes on after its game state");
  return {std::move(entity), std::move(gameState)};
}

void SaveDataReader::Answer(std::span<const std::uint8_t> bytes, std::int32_t saveVersion, const ISaveMeta::ReadCallback& callback) {
  const std::int32_t running = RunningVersion::Get();
  // Versions are packed numbers: 1.2.3 is 1 * 10000 + 2 * 100 + 3 = 10203. The check needs no
  // parsing, so a save refused here gets the version error and not a deserialization one.
  if (!VersionNumber::IsCompatibleSaveVersion(running, saveVersion))
    return callback(nullptr, nullptr, AppError::IncompatibleSave(running, saveVersion));
  std::pair<std::shared_ptr<Entity>, std::shared_ptr<GameState>> save;
  try {
    save = ReadSave(bytes);
  } catch (const std::exception&) {
    // std::current_exception keeps the original exception inside the error; it has to be called
    // within the handler.
    return callback(nullptr, nullptr, AppError::SaveDeserialization(std::current_exception()));
  }
  // Called outside the try block: an exception thrown by the callback itself must not be taken for
  // a damaged save, which would call the callback a second time.
  callback(std::move(save.first), std::move(save.second), std::nullopt);
}

}  // namespace core
