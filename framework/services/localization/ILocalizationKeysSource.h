#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core {

using LocalizationKeyValuePair = std::pair<std::string, std::string>;

// Names every localization key a class uses with its default text, for the key export.
class ILocalizationKeysSource {
 public:
  virtual ~ILocalizationKeysSource() = default;
  virtual std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const = 0;
};

}  // namespace core
