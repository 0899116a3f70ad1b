/*
 * Stores a scene as its name, either bare or behind a 16-bit type alias that lets a reader tell a
 * scene from no scene. The tagged pair is what the components holding a scene save and load
 * through, while SaveBinary and LoadBinary handle the payload alone. Any change to the order or
 * width of the fields must be made on both sides, or later data in the stream is misread.
 */
#include "framework/services/scenes/SceneInfo.h"

#include <fmt/format.h>

#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

void SceneInfo::WriteTagged(BinaryWriter& writer, const std::shared_ptr<SceneInfo>& info, SerializationContext* context) {
  if (!info) {
    writer.WriteUInt16(static_cast<std::uint16_t>(TypeAlias::None));
    return;
  }
  BinarySerializerRuntime::Serialize(static_cast<const IBinarySerializable&>(*info), writer, context);
}

// Reads the alias, creates a blank object for it, then lets that object read its payload. None
// ends the record after two bytes, with no payload to skip.
std::shared_ptr<SceneInfo> SceneInfo::ReadTagged(BinaryReader& reader, SerializationContext* context) {
  const auto alias = static_cast<TypeAlias>(reader.ReadUInt16());
  if (alias == TypeAlias::None) return nullptr;
  const std::shared_ptr<ITypeAlias> object = TypeUtilities::GetUninitializedObject(alias);
  // This check comes before the cast because the cast's error message dereferences the object to
  // name its type.
  if (!object) throw platform::SerializationException(fmt::format("Unknown type alias {} in the stream", static_cast<unsigned>(alias)));
  auto info = std::dynamic_pointer_cast<SceneInfo>(object);
  if (!info)
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::DynamicTypeName(*object), platform::TypeNameOf<SceneInfo>()));
  info->LoadBinary(reader, context);
  return info;
}

// The alias is not written here; LoadBinary likewise expects it to have been consumed.
void SceneInfo::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteString(sceneName); }

void SceneInfo::LoadBinary(BinaryReader& reader, SerializationContext*) { sceneName = reader.ReadString(); }

}  // namespace core
