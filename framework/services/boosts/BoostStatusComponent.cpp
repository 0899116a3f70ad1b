/*
 * Writes the boost status as one int32 and reads it back with a cast; Active is stored as 8.
 */
#include "framework/services/boosts/BoostStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

// Changing a number in BoostStatus changes what existing saves mean.
void BoostStatusComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteInt32(static_cast<std::int32_t>(boostStatus));
}

void BoostStatusComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  boostStatus = static_cast<BoostStatus>(reader.ReadInt32());
}

}  // namespace core
