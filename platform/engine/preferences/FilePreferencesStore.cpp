#include "platform/engine/preferences/FilePreferencesStore.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace platform {

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path) : path_(std::move(path)) { Load(); }

void FilePreferencesStore::Save() {
  nlohmann::json document = {{"ints", nlohmann::json::object()},
                             {"floats", nlohmann::json::object()},
                             {"strings", nlohmann::json::object()}};
  for (const auto& [key, value] : Values()) {
    if (const int* number = std::get_if<int>(&value)) document["ints"][key] = *number;
    if (const float* real = std::get_if<float>(&value)) {
      // JSON has no infinities or NaN; such a value is kept as its text.
      if (std::isfinite(*real))
        document["floats"][key] = *real;
      else
        document["floats"][key] = std::to_string(*real);
    }
    if (const std::string* text = std::get_if<std::string>(&value)) document["strings"][key] = *text;
  }
  // Texts that are not UTF-8 are written with replacement characters rather than failing the save.
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  FileSystem::WriteAllBytesAtomic(path_, bytes);
  MemoryPreferencesStore::Save();
}

void FilePreferencesStore::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(path_, ignored)) return;
  try {
    const std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(path_);
    const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end());
    if (!document.is_object()) throw nlohmann::json::type_error::create(302, "the preferences must be an object", &document);
    auto& values = MutableValues();
    if (const auto ints = document.find("ints"); ints != document.end())
      for (const auto& [key, value] : ints->items()) values[key] = value.get<int>();
    if (const auto floats = document.find("floats"); floats != document.end())
      for (const auto& [key, value] : floats->items())
        values[key] = value.is_string() ? std::stof(value.get<std::string>()) : value.get<float>();
    if (const auto strings = document.find("strings"); strings != document.end())
      for (const auto& [key, value] : strings->items()) values[key] = value.get<std::string>();
  } catch (const std::exception& error) {
    MutableValues().clear();
    Log::Error("The preferences file '" + path_.string() + "' is unreadable, starting with empty preferences: " +
               error.what());
  }
}

}  // namespace platform
