/*
 * Writes the stock as a collection of strings and reads it back in the same order. Loading
 * replaces whatever the component held.
 */
#include "game/events/shops/ShopStatusComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void ShopStatusComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  core::WritePrimitivesCollection(writer, std::span<const std::string>(itemsIdsList), context);
}

void ShopStatusComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  // The loop only appends, so an old stock would otherwise stay in front of the loaded one.
  itemsIdsList.clear();
  // A null entry names no item; it is dropped.
  for (auto& id : core::ReadStringList(reader))
    if (id) itemsIdsList.push_back(std::move(*id));
}

}  // namespace project
