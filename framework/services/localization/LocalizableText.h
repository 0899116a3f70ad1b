#pragma once

#include <string>

#include "framework/services/localization/ILocalizableContent.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/Token.h"
#include "platform/core/JsonFields.h"

namespace core {

// A localization key with a default text. While the source lacks the key and the text defines it,
// the default text is shown, so new texts can be written in the data before the sources carry them.
class LocalizableText final : public ILocalizableContent, public platform::JsonFields {
 public:
  LocalizableText() = default;
  LocalizableText(std::string localizationKey, std::string tempValue, bool defineNewKey = false)
      : defineNewKey(defineNewKey), localizationKey(std::move(localizationKey)), tempValue(std::move(tempValue)) {}

  std::string Localize(const Tokens& tokens = {}) const override;
  const std::string& LocalizationKey() const { return localizationKey; }
  LocalizationKeyValuePair LocalizationKeyValue() const { return {localizationKey, tempValue}; }

  bool defineNewKey = false;
  std::string localizationKey;
  std::string tempValue;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("defineNewKey", defineNewKey);
    visitor.Field("localizationKey", localizationKey);
    visitor.Field("tempValue", tempValue);
  }
};

}  // namespace core
