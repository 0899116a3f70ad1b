#include "platform/engine/preferences/MemoryPreferencesStore.h"

namespace platform {

namespace {

template <class T, class Map>
T ValueOr(const Map& values, const std::string& key, const T& defaultValue) {
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return defaultValue;
}

}  // namespace

int MemoryPreferencesStore::GetInt(const std::string& key, int defaultValue) const {
  return ValueOr(values_, key, defaultValue);
}

float MemoryPreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
  return ValueOr(values_, key, defaultValue);
}

std::string MemoryPreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return ValueOr(values_, key, defaultValue);
}

}  // namespace platform
