/*
 * Keeps registered methods in one ordered map keyed by class and method name, shared by
 * registration and lookup.
 */
#include "framework/foundation/serialization/StaticMethodTable.h"

#include <map>
#include <utility>

namespace core {

namespace {

using Key = std::pair<std::type_index, std::string>;

std::map<Key, StaticMethodTable::Entry>& Entries() {
  static std::map<Key, StaticMethodTable::Entry> entries;
  return entries;
}

}  // namespace

const StaticMethodTable::Entry* StaticMethodTable::Find(std::type_index declaringType, std::string_view methodName) {
  const auto& entries = Entries();
  const auto it = entries.find(Key{declaringType, std::string(methodName)});
  // The pointer stays valid as the table grows: map nodes do not move, and no entry is removed.
  return it == entries.end() ? nullptr : &it->second;
}

void StaticMethodTable::Add(Entry entry) {
  Key key{entry.reference.declaringType, entry.reference.methodName};
  // emplace keeps an existing entry, so Register looks for a taken name first.
  Entries().emplace(std::move(key), std::move(entry));
}

}  // namespace core
