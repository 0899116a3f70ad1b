/*
 * Makes stream headers and defines their body: the intention, then the version, as two 32-bit
 * integers. Both methods ignore the context argument, so a null one is fine.
 */
#include "framework/foundation/serialization/SerializationContext.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/RunningVersion.h"

namespace core {

// The version is sampled here, once; a later change of the running version does not reach a header
// already made.
SerializationContext SerializationContext::Clone() { return {SerializationIntention::Clone, RunningVersion::Get()}; }
SerializationContext SerializationContext::File() { return {SerializationIntention::File, RunningVersion::Get()}; }
SerializationContext SerializationContext::Custom() { return {SerializationIntention::Custom, RunningVersion::Get()}; }
SerializationContext SerializationContext::Prefs() { return {SerializationIntention::Prefs, RunningVersion::Get()}; }
SerializationContext SerializationContext::TextAsset() { return {SerializationIntention::TextAsset, RunningVersion::Get()}; }

void SerializationContext::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteInt32(static_cast<std::int32_t>(serializationIntention));
  writer.WriteInt32(version);
}

void SerializationContext::LoadBinary(BinaryReader& reader, SerializationContext*) {
  // Must read in the order SaveBinary writes, as the body carries no field names.
  serializationIntention = static_cast<SerializationIntention>(reader.ReadInt32());
  version = reader.ReadInt32();
  // The attachment is not in the stream, so a reused object would otherwise keep its old one.
  additionalContext.reset();
}

}  // namespace core
