#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/localization/Localization.h"
#include "platform/engine/application/SystemLanguage.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {

// An application dimension with its broker, an asset system on rows the test gives, and the
// localization entity made from a blueprint as the start-up makes it; Localization answers the
// controller once it is started.
class LocalizationWorld : public AssetWorld {
 protected:
  explicit LocalizationWorld(std::filesystem::path dataFolder = {}) : AssetWorld(std::move(dataFolder)) {
    DimensionsUtility::SetSource(DimensionName::Application, [this] { return application; });
    DimensionsUtility::SetBrokerSource(DimensionName::Application, [this] { return broker; });
    Dimension::SetCurrent(application);
    engine.Application().SetSystemLanguageOverride(platform::SystemLanguage::English);
  }
  ~LocalizationWorld() override {
    Localization::SetSystemLookup(nullptr);
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
  }

  // A row of a data asset written into the database.
  static nlohmann::json Row(const std::string& id, const std::string& type, nlohmann::json asset,
                            std::vector<std::string> labels = {}) {
    return {{"assetId", id}, {"assetLoadType", "Project"}, {"type", type}, {"asset", std::move(asset)}, {"assetLabels", labels}};
  }
  // A source's entry: the key, the text and its placeholders.
  static nlohmann::json Entry(const std::string& key, const std::string& text, std::vector<std::string> tokenKeys = {},
                              std::vector<std::string> innerKeys = {}) {
    return {{"key", key}, {"pattern", {{"pattern", text}, {"tokenKeys", tokenKeys}, {"innerPatternKeys", innerKeys}}}};
  }
  static nlohmann::json SourceRow(const std::string& id, std::vector<nlohmann::json> entries) {
    return Row(id, "core::LocalizationSource", {{"entries", entries}});
  }
  static nlohmann::json SettingsRow(nlohmann::json settings) {
    return Row("LocalizationSettings", "core::LocalizationSettings", std::move(settings), {"Unique"});
  }
  // The localization blueprint; its shared words come from the fields given.
  static nlohmann::json BlueprintRow(nlohmann::json commonKeys = nlohmann::json::object()) {
    return Row("Localization", "core::EntityBuilder",
               {{"componentBuilders",
                 {{{"component", "TypeComponent"}, {"value", {{"alias", 3019}}}},
                  {{"component", "CommonLocalizationKeys"}, {"value", std::move(commonKeys)}}}}});
  }

  // Starts the asset system on the rows, makes the localization entity and initializes its controller.
  std::shared_ptr<LocalizationController> StartLocalization(std::vector<nlohmann::json> rows) {
    Start(Database(rows));
    controller = ECF::CreateWithEntityBuilder<LocalizationController>("Localization", application);
    if (!controller) return nullptr;
    Localization::SetSystemLookup([this] { return std::static_pointer_cast<ILocalizationSystem>(controller); });
    controller->Initialize();
    return controller;
  }

  std::shared_ptr<Dimension> application = std::make_shared<Dimension>(DimensionName::Application);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<LocalizationController> controller;
};

}  // namespace core::testing
