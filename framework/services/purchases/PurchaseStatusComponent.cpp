/*
 * Saves and loads the two purchase flags as consecutive bools.
 */
#include "framework/services/purchases/PurchaseStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void PurchaseStatusComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteBool(purchased);
  writer.WriteBool(applied);
}

void PurchaseStatusComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  // Keeps the order of SaveBinary; swapping the reads would exchange the two flags without any
  // error.
  purchased = reader.ReadBool();
  applied = reader.ReadBool();
}

}  // namespace core
