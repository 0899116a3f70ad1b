#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/ILocalizationSystem.h"

namespace core {

class CommonLocalizationKeys;
class LocalizationSettings;
class LocalizationSource;

// The application's localization: the main controller of the localization entity. It picks the source
// once, when it initializes (a forced language, else the device language's entry, else the default),
// and serves every lookup from it; ForceChangeLanguage replaces it and tells the scene's texts.
// Global tokens fill token keys that a call's own tokens leave open.
class LocalizationController final : public MainController, public ILocalizationSystem {
 public:
  static constexpr TypeAlias Alias = TypeAlias::LocalizationController;

  LocalizationController() = default;
  explicit LocalizationController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the unique LocalizationSettings asset and the entity's shared words.
  void SetEntity(const EntityPtr& entity) override;
  // The main controller's initialization, then Initialized of this controller.
  void Initialize() override;

  // Nothing when even the default source is missing.
  std::shared_ptr<LocalizationSource> DetectLocalizationSource() const;
  // The language is a source's asset id; an id without a source changes nothing. Every text component
  // of the loaded scenes hears OnLanguageChanged, the last found first.
  void ForceChangeLanguage(const std::string& language);

  // Without a source a key is its own text (logged once).
  std::string Localize(const std::string& key, const Tokens& tokens) override;
  std::shared_ptr<const Token> GetToken(const std::string& tokenKey) const override;
  // Replaces a token of the same key.
  void RegisterToken(std::shared_ptr<const Token> token) override;

  std::vector<std::string> AvailableLanguages() const;
  const std::shared_ptr<const CommonLocalizationKeys>& GetCommonLocalizationKeys() const { return commonLocalizationKeys; }
  void SetCommonLocalizationKeys(std::shared_ptr<const CommonLocalizationKeys> keys) { commonLocalizationKeys = std::move(keys); }
  const std::shared_ptr<LocalizationSource>& Source() const { return localizationSource; }

 protected:
  // Picks and prepares the source.
  void PrimeInitialization() override;

 private:
  std::shared_ptr<LocalizationSource> SourceOfId(const std::string& assetId) const;

  std::shared_ptr<const CommonLocalizationKeys> commonLocalizationKeys;
  std::shared_ptr<LocalizationSource> localizationSource;
  std::map<std::string, std::shared_ptr<const Token>, std::less<>> globalTokens;
  std::shared_ptr<LocalizationSettings> localizationSettings;
  bool reportedNoSource = false;
};

}  // namespace core
