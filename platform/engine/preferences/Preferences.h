#pragma once

#include <memory>
#include <string>

#include "platform/engine/preferences/IPreferencesStore.h"

namespace platform {

// The program's one way to its preferences. The executable installs a FilePreferencesStore in the
// persistent data folder at start-up; tests install a MemoryPreferencesStore.
class Preferences {
 public:
  // Null removes the store.
  static void Use(std::shared_ptr<IPreferencesStore> store);
  // Raises InvalidOperationException while no store is installed.
  static IPreferencesStore& Store();

  static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }

 private:
  static std::shared_ptr<IPreferencesStore>& Installed();
};

}  // namespace platform
