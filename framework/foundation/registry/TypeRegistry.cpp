#include "framework/foundation/registry/TypeRegistry.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void TypeRegistry::Add(RegisteredType entry) {
  if (entry.alias == TypeAlias::None)
    throw platform::ArgumentException(fmt::format("Тип {} не может иметь typeAlias None", entry.fullName));
  if (byAlias_.contains(entry.alias))
    throw platform::DuplicateKeyException(fmt::format("An item with the same key has already been added. Key: {} ({} and {})",
                                                      static_cast<unsigned>(entry.alias),
                                                      byAlias_.at(entry.alias)->fullName, entry.fullName));
  if (byType_.contains(entry.type))
    throw platform::DuplicateKeyException(
        fmt::format("An item with the same key has already been added. Key: {}", entry.fullName));
  auto owned = std::make_unique<RegisteredType>(std::move(entry));
  const RegisteredType* stored = owned.get();
  entries_.push_back(std::move(owned));
  ordered_.push_back(stored);
  byAlias_.emplace(stored->alias, stored);
  byType_.emplace(stored->type, stored);
}

const RegisteredType* TypeRegistry::Find(TypeAlias alias) const {
  const auto it = byAlias_.find(alias);
  return it == byAlias_.end() ? nullptr : it->second;
}

const RegisteredType* TypeRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace core
