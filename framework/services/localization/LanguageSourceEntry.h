#pragma once

#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/application/SystemLanguage.h"

namespace core {

// The localization source of one device language. "systemLanguage" is the number of
// platform::SystemLanguage.
class LanguageSourceEntry final : public platform::JsonFields {
 public:
  LanguageSourceEntry() = default;
  LanguageSourceEntry(platform::SystemLanguage systemLanguage, std::string localizationSource)
      : systemLanguage(systemLanguage), localizationSource(std::move(localizationSource)) {}

  platform::SystemLanguage systemLanguage = platform::SystemLanguage::Unknown;
  // The source's asset id.
  std::string localizationSource;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("systemLanguage", systemLanguage);
    visitor.Field("localizationSource", localizationSource);
  }
};

}  // namespace core
