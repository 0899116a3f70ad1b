/*
 * Files each class under both its alias and its C++ type. The None check and both duplicate checks
 * come before the first change, so a refused entry leaves the registry as it was.
 */
#include "framework/foundation/registry/TypeRegistry.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void TypeRegistry::Add(RegisteredType entry) {
  if (entry.alias == TypeAlias::None)
    throw platform::ArgumentException(fmt::format("Тип {} не может иметь typeAlias None", entry.fullName));
  if (const RegisteredType* held = Find(entry.alias))
    throw platform::DuplicateKeyException(fmt::format("An item with the same key has already been added. Key: {} ({} and {})",
                                                      static_cast<unsigned>(entry.alias), held->fullName, entry.fullName));
  if (byType_.contains(entry.type))
    throw platform::DuplicateKeyException(
        fmt::format("An item with the same key has already been added. Key: {}", entry.fullName));
  auto owned = std::make_unique<RegisteredType>(std::move(entry));
  // The record sits on the heap, so this pointer stays valid when entries_ grows; the other
  // containers hold it without owning it.
  const RegisteredType* stored = owned.get();
  entries_.push_back(std::move(owned));
  ordered_.push_back(stored);
  const auto number = static_cast<std::uint16_t>(stored->alias);
  // The high byte picks the page and the low byte the slot: number 300 is 0x012C, so page 1, slot
  // 44.
  auto& page = byAlias_[number >> 8];
  if (!page) page = std::make_unique<AliasPage>();  // value-initialized: every slot null
  (*page)[number & 0xFF] = stored;
  byType_.emplace(stored->type, stored);
}

const RegisteredType* TypeRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace core
