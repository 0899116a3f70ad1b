/*
 * Saves and restores the on/off flag as one bool.
 */
#include "game/life/turns/ActivatedComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void ActivatedComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteBool(isActivated); }

// Only sets the flag; code that reacts to activation is not called from here.
void ActivatedComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { isActivated = reader.ReadBool(); }

}  // namespace project
