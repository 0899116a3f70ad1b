/*
 * Answers which source asset serves a language by walking the designer's entries in order. It
 * works with ids only and loads no asset, so an id returned here may still name no source.
 */
#include "framework/services/localization/LocalizationSettings.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace core {

std::vector<std::string> LocalizationSettings::AvailableLanguages() const {
  std::vector<std::string> languages;
  for (const LanguageSourceEntry& entry : languageSourceEntries) {
    const std::string& source = entry.localizationSource;
    // Two languages may share a source: entries with sources "a", "", "b", "a" give "a", "b".
    if (source.empty() || std::find(languages.begin(), languages.end(), source) != languages.end()) continue;
    languages.push_back(source);
  }
  return languages;
}

std::optional<std::string> LocalizationSettings::GetSourceForLanguage(platform::SystemLanguage language) const {
  for (const LanguageSourceEntry& entry : languageSourceEntries)
    if (entry.systemLanguage == language) return entry.localizationSource;
  return std::nullopt;
}

// Does not consult overrideSystemLanguage; the forced language is applied in
// LocalizationController::DetectLocalizationSource.
std::string LocalizationSettings::SystemOrDefault() const {
  const auto source = GetSourceForLanguage(platform::Engine::Current().Application().GetSystemLanguage());
  return source ? *source : defaultSource;
}

}  // namespace core
