/*
 * Holds each key's value in one variant map, so the stored kind decides which getter finds it. Put
 * and the deletes call OnChanged only when the contents differ. A derived store can therefore
 * write to disk on that call without repeating the work for unchanged values.
 */
#include "platform/engine/preferences/MemoryPreferencesStore.h"

#include <cmath>

namespace platform {

namespace {

template <class T, class Map>
T ValueOr(const Map& values, const std::string& key, const T& defaultValue) {
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  // get_if gives null for another kind: a key set as int 3 reads through GetFloat as the default,
  // not as 3.0.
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

void MemoryPreferencesStore::Put(const std::string& key, Value value) {
  // A NaN never equals itself, yet writing it again changes nothing.
  const auto found = values_.find(key);
  if (found != values_.end()) {
    const float* oldReal = std::get_if<float>(&found->second);
    const float* newReal = std::get_if<float>(&value);
    const bool sameNaN = oldReal && newReal && std::isnan(*oldReal) && std::isnan(*newReal);
    // Values of different kinds are never equal, so putting 1.0 over int 1 replaces it and changes
    // the key's kind.
    if (sameNaN || found->second == value) return;
  }
  values_[key] = std::move(value);
  OnChanged();
}

void MemoryPreferencesStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) OnChanged();
}

void MemoryPreferencesStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  OnChanged();
}

}  // namespace platform
