#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/localization/LanguageSourceEntry.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/application/SystemLanguage.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// Which localization source serves which device language, the default one and a forced one; the one
// asset of its type labelled "Unique". Sources are named by asset id.
class LocalizationSettings final : public platform::DataAsset, public platform::JsonFields {
 public:
  // The entries' sources in entry order, without empty ids and repeats (the first kept).
  std::vector<std::string> AvailableLanguages() const;
  // The source of the first entry of the language, or nothing when no entry has it.
  std::optional<std::string> GetSourceForLanguage(platform::SystemLanguage language) const;
  // The source of the device's language (the engine's), or defaultSource.
  std::string SystemOrDefault() const;

  std::string defaultSource;
  bool overrideSystemLanguage = false;
  std::string overridenLanguage;
  std::vector<LanguageSourceEntry> languageSourceEntries;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("defaultSource", defaultSource);
    visitor.Field("overrideSystemLanguage", overrideSystemLanguage);
    visitor.Field("overridenLanguage", overridenLanguage);
    visitor.Field("languageSourceEntries", languageSourceEntries);
  }
};

}  // namespace core
