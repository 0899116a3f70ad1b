/*
 * Saves and loads the running flag as a single bool; the two methods must change together, since
 * the record holds nothing else.
 */
#include "framework/services/expirations/ExpirationStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void ExpirationStatusComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteBool(isActive); }

void ExpirationStatusComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { isActive = reader.ReadBool(); }

}  // namespace core
