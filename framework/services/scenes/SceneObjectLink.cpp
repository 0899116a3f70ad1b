/*
 * Saves the component as one string, its id; reading must mirror writing for old saves to load.
 */
#include "framework/services/scenes/SceneObjectLink.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void SceneObjectLink::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteString(sceneObjectId); }

void SceneObjectLink::LoadBinary(BinaryReader& reader, SerializationContext*) { sceneObjectId = reader.ReadString(); }

}  // namespace core
