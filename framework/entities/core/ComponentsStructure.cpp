#include "framework/entities/core/ComponentsStructure.h"

#include <fmt/format.h>

#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {

const ComponentPtr& ComponentsStructure::Add(ComponentPtr item) {
  const TypeAlias alias = item->GetTypeAlias();
  return TypeAliasCollection::Add(alias, std::move(item));
}

void ComponentsStructure::ForEach(const std::function<void(const ComponentPtr&)>& action) const {
  for (const auto& [alias, component] : Entries()) action(component);
}

void ComponentsStructure::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  // The two bytes cannot describe a larger store; refuse before writing anything unreadable.
  if (Capacity() > MaxSavedCapacity || Size() > MaxSavedCapacity)
    throw platform::SerializationException(
        fmt::format("A component store of capacity {} holding {} components cannot be saved", Capacity(), Size()));
  writer.WriteByte(static_cast<std::uint8_t>(Capacity()));
  writer.WriteByte(static_cast<std::uint8_t>(Size()));
  for (int i = 0; i < Size(); ++i) BinarySerializerRuntime::Serialize(static_cast<const ITypeAlias&>(*ElementAt(i)), writer, context);
}

void ComponentsStructure::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  const int capacity = reader.ReadByte();
  const int count = reader.ReadByte();
  if (count > capacity)
    throw platform::SerializationException(fmt::format("Component count {} exceeds the store capacity {}", count, capacity));
  ResetForLoading(capacity);
  // The store's components share a few blocks rather than taking one allocation each.
  LoadArena arena;
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<ITypeAlias> record = BinarySerializerRuntime::Deserialize(reader, context, arena);
    Component* asComponent = record->AsComponent();
    if (!asComponent)
      throw platform::SerializationException(
          fmt::format("Record {} in a component store is not a component", static_cast<unsigned>(record->GetTypeAlias())));
    const TypeAlias alias = asComponent->GetTypeAlias();
    // Shares the record's ownership: no cast through the virtual base, no new count.
    ComponentPtr component(std::move(record), asComponent);
    // Lookups rely on strictly ascending aliases; a store our writer made always has them.
    if (i > 0 && alias <= AliasAt(i - 1))
      throw platform::SerializationException(
          fmt::format("Component {} is out of alias order in a saved store", static_cast<unsigned>(alias)));
    AppendLoaded(alias, std::move(component));
  }
}

}  // namespace core
