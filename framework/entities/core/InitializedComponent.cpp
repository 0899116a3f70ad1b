/*
 * Writes and reads the initialization record as two flags, a mode byte and a counted list of
 * aliases. Save and load share one field order, so a change to one must be made in the other.
 */
#include "framework/entities/core/InitializedComponent.h"

#include <fmt/format.h>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Exceptions.h"

namespace core {

void InitializedComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  // A count byte cannot describe a longer list; refuse before writing a record that reads back wrong.
  if (initializedControllers.size() > MaxSavedControllers)
    throw platform::SerializationException(
        fmt::format("{} recorded controllers cannot be saved in one initialization record", initializedControllers.size()));
  writer.WriteBool(firstTimeInitialization);
  writer.WriteBool(involveSceneObject);
  // Just the low byte of the mode is stored, so its values must stay within 0 to 255 to read back
  // unchanged.
  writer.WriteByte(static_cast<std::uint8_t>(static_cast<std::int32_t>(mode)));
  writer.WriteByte(static_cast<std::uint8_t>(initializedControllers.size()));
  for (const TypeAlias alias : initializedControllers) writer.WriteUInt16(static_cast<std::uint16_t>(alias));
}

void InitializedComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  firstTimeInitialization = reader.ReadBool();
  involveSceneObject = reader.ReadBool();
  mode = static_cast<SceneObjectInitializationMode>(reader.ReadByte());
  const std::size_t count = reader.ReadByte();
  // Comes before the clear, so if it throws, the old controllers remain although the flags and
  // mode are already replaced. A count of 3 asks for 6 bytes.
  reader.EnsureAvailable(count * sizeof(std::uint16_t));
  // Loading replaces the recorded controllers instead of adding to them.
  initializedControllers.clear();
  initializedControllers.reserve(count);
  for (std::size_t i = 0; i < count; ++i) initializedControllers.push_back(static_cast<TypeAlias>(reader.ReadUInt16()));
}

}  // namespace core
