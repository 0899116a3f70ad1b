#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/preferences/IPreferencesStore.h"

namespace platform {

// Preferences kept in memory only; tests use it, and the file store builds on it.
class MemoryPreferencesStore : public IPreferencesStore {
 public:
  using Value = std::variant<int, float, std::string>;

  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override { Put(key, value); }
  void SetFloat(const std::string& key, float value) override { Put(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Put(key, value); }

  bool HasKey(const std::string& key) const override { return values_.contains(key); }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  // Counts the calls, so tests can see that a caller asked for its values to be kept.
  void Save() override { ++saveCount_; }
  int SaveCount() const { return saveCount_; }

 protected:
  const std::map<std::string, Value>& Values() const { return values_; }
  std::map<std::string, Value>& MutableValues() { return values_; }
  // Called after each call that changed a value (setting the value a key already holds changes nothing).
  virtual void OnChanged() {}

 private:
  void Put(const std::string& key, Value value);

  std::map<std::string, Value> values_;
  int saveCount_ = 0;
};

}  // namespace platform
