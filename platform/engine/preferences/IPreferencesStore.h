#pragma once

#include <string>

namespace platform {

// Small named values kept between runs: whole numbers, reals and texts. A key holds one value of one
// kind; reading it as another kind gives the default.
class IPreferencesStore {
 public:
  virtual ~IPreferencesStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // Makes the values so far outlive the run.
  virtual void Save() = 0;
};

}  // namespace platform
