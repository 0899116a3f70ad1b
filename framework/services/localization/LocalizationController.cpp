/*
 * Chooses the localization source, serves lookups from it and swaps it when the language is
 * changed. Detection only finds a source; whoever stores one must also call Prepare, since an
 * unprepared source answers with bare keys. Global tokens are kept apart from the source, so they
 * outlast a change of language.
 */
#include "framework/services/localization/LocalizationController.h"

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/IChangeLanguageCallbackReceiver.h"
#include "framework/services/localization/LocalizationSettings.h"
#include "framework/services/localization/LocalizationSource.h"
#include "framework/services/localization/Token.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace core {

void LocalizationController::SetEntity(const EntityPtr& entity) {
  MainController::SetEntity(entity);
  localizationSettings = AssetSystem::GetObject<LocalizationSettings>();
  commonLocalizationKeys = entity->GetShared<CommonLocalizationKeys>();
}

// Publishes last, so listeners meet a controller whose base initialization has finished.
// shared_from_this needs the controller to be owned by a shared_ptr already.
void LocalizationController::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<LocalizationController>(shared_from_this()));
}

// Clearing the flag lets a missing source be logged again after a new detection.
void LocalizationController::PrimeInitialization() {
  localizationSource = DetectLocalizationSource();
  reportedNoSource = false;
  if (localizationSource) localizationSource->Prepare();
}

std::shared_ptr<LocalizationSource> LocalizationController::SourceOfId(const std::string& assetId) const {
  return AssetSystem::GetObject<LocalizationSource>(assetId);
}

// Each step falls through to the next when its id names no asset. With an override to a missing
// source and a device language that has no entry, the default source is returned.
std::shared_ptr<LocalizationSource> LocalizationController::DetectLocalizationSource() const {
  if (!localizationSettings) {
    platform::Log::Error("No LocalizationSettings asset: the localization has no source, every text shows its key");
    return nullptr;
  }
  const LocalizationSettings& settings = *localizationSettings;
  if (settings.overrideSystemLanguage)
    if (auto forced = SourceOfId(settings.overridenLanguage)) return forced;
  const auto language = platform::Engine::Current().Application().GetSystemLanguage();
  if (const auto id = settings.GetSourceForLanguage(language))
    if (auto source = SourceOfId(*id)) return source;
  return SourceOfId(settings.defaultSource);
}

// The source is looked up before anything is changed, so an unknown id leaves the current language
// working and notifies nobody.
void LocalizationController::ForceChangeLanguage(const std::string& language) {
  auto source = SourceOfId(language);
  if (!source) return;
  localizationSource = std::move(source);
  reportedNoSource = false;
  // Must come before the notifications: the receivers write their texts again at once and would
  // otherwise get keys from an empty table.
  localizationSource->Prepare();
  const auto receivers = platform::Engine::Current().Scenes().FindObjectsOfType<IChangeLanguageCallbackReceiver>();
  for (auto receiver = receivers.rbegin(); receiver != receivers.rend(); ++receiver) (*receiver)->OnLanguageChanged();
}

// Passes on only the call's own tokens; the global ones are not merged here but are available
// through GetToken.
std::string LocalizationController::Localize(const std::string& key, const Tokens& tokens) {
  if (!localizationSource) {
    if (!reportedNoSource) {
      reportedNoSource = true;
      platform::Log::Error(fmt::format("The localization has no source: \"{}\" and every later text show their keys", key));
    }
    return key;
  }
  return localizationSource->Localize(key, tokens);
}

// Null means that no token is registered under the key.
std::shared_ptr<const Token> LocalizationController::GetToken(const std::string& tokenKey) const {
  const auto found = globalTokens.find(tokenKey);
  return found == globalTokens.end() ? nullptr : found->second;
}

void LocalizationController::RegisterToken(std::shared_ptr<const Token> token) {
  if (!token) return;
  // The key is read once, at registration; the token stays filed under it even if its Key() later
  // answers differently.
  std::string key = token->Key();
  globalTokens.insert_or_assign(std::move(key), std::move(token));
}

// Gives source asset ids, which ForceChangeLanguage accepts as they are.
std::vector<std::string> LocalizationController::AvailableLanguages() const {
  return localizationSettings ? localizationSettings->AvailableLanguages() : std::vector<std::string>{};
}

}  // namespace core
