#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/services/assets/AssetInfo.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The asset database: every asset's row, and the tables built from them that answer the row of an id,
// the ids of a label and the one "Unique" asset of a type. A data asset itself; its designer form is
//   {"assetInfos": [{"assetId": ..., "assetLoadType": "Resources", "location": ..., "assetLabels": [...],
//                    "type": ..., "asset": <inline asset, for Project rows>}, ...]}
class GameAssetsDatabaseDataAsset final : public platform::DataAsset, public platform::JsonFields {
 public:
  // The label every asset carries.
  static constexpr std::string_view all = "all";

  // Decodes the inline assets of the rows, then builds the tables (Initialize). A repeated id or a
  // second Unique asset of a type raises ArgumentException naming the id.
  void OnLoaded(std::string_view origin) override;

  // The four builds in order.
  void Initialize();
  // Raises ArgumentException for a repeated asset id, naming it.
  void CreateAssetTable();
  void CreateAssetIdsByLabel();
  void AddAssetIdToLabel(const std::string& assetId, const std::string& assetLabel);
  // Raises ArgumentException for a second Unique asset of one type, naming both ids.
  void CreateUniqueAssetsTable();
  void CreateAssetLabels();

  bool AssetExists(const std::string& assetId) const;
  // Logs "Нет информации об ассете в базе <id>" and gives nothing for an id without a row.
  std::shared_ptr<const AssetInfo> GetAssetInfo(const std::string& assetId) const;
  // The id of the Unique asset of the type; logs the unique-asset message and gives "" when none.
  std::string GetUniqueAssetId(const std::string& type) const;
  // The row of the Unique asset of the type; logs as GetUniqueAssetId and gives nothing when none.
  std::shared_ptr<const AssetInfo> GetAssetInfoOfType(const std::string& type) const;
  // A copy of the label's ids in database order; empty for a label no asset carries.
  std::vector<std::string> GetAssetIdsByLabel(const std::string& label) const;
  std::vector<std::string> GetAssetLabels() const { return assetLabels; }

  std::vector<AssetInfo> assetInfos;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("assetInfos", assetInfos); }

 private:
  static void LogNoUniqueAsset(const std::string& type);

  std::unordered_map<std::string, std::shared_ptr<const AssetInfo>> assetTable;
  std::unordered_map<std::string, std::vector<std::string>> assetIdsByLabel;
  std::unordered_map<std::string, std::string> uniqueAssetIdsByType;
  // The labels in the order they were first entered, "all" first.
  std::vector<std::string> labelOrder;
  std::vector<std::string> assetLabels;
};

}  // namespace core
