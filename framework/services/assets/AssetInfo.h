#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/assets/AssetLoadType.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineObject.h"

namespace core {

// One row of the asset database: an asset id, where the asset is read from, its labels and the type
// name of its class (as the asset types know it, "core::EntityBuilder").
class AssetInfo final : public platform::JsonFields {
 public:
  // The designers' name of the field that holds the asset itself.
  static constexpr std::string_view Asset = "asset";

  std::string assetId;
  AssetLoadType assetLoadType = AssetLoadType::AssetBundle;
  // The bundle's name (AssetBundle) or the path in the resources folder (Resources).
  std::string location;
  // The asset itself, for Project rows (and for AssetBundle rows in the editor's loader): decoded from
  // assetData, written inline in the row, when the database is loaded.
  std::shared_ptr<platform::EngineObject> asset;
  nlohmann::json assetData;
  std::vector<std::string> assetLabels;
  std::string type;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("assetId", assetId);
    visitor.Field("assetLoadType", assetLoadType);
    visitor.Field("location", location);
    visitor.Field(Asset, assetData);
    visitor.Field("assetLabels", assetLabels);
    visitor.Field("type", type);
  }
};

}  // namespace core
