/*
 * Indexes the rows of the asset database by id, by label and by unique type. OnLoaded decodes the
 * inline assets into the rows, then Initialize builds the tables; the Unique table comes after the
 * id and label tables because it reads both. Queries look only at the tables, so a change to
 * assetInfos shows only after a rebuild.
 */
#include "framework/services/assets/GameAssetsDatabaseDataAsset.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/services/assets/AssetLabelNames.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/AssetTypes.h"

namespace core {

void GameAssetsDatabaseDataAsset::OnLoaded(std::string_view origin) {
  // Decoding has to precede Initialize, because CreateAssetTable copies the rows: an asset set
  // later would be absent from the copies that GetAssetInfo hands out.
  for (AssetInfo& row : assetInfos) {
    if (row.assetData.is_null()) continue;
    row.asset = platform::AssetTypes::Decode(
        row.type, platform::AssetSource::FromJson(row.assetData, fmt::format("{} (asset {})", origin, row.assetId)));
  }
  Initialize();
}

void GameAssetsDatabaseDataAsset::Initialize() {
  CreateAssetTable();
  CreateAssetIdsByLabel();
  CreateUniqueAssetsTable();
  CreateAssetLabels();
}

void GameAssetsDatabaseDataAsset::CreateAssetTable() {
  // Built aside and moved in at the end, so a repeated id raises with the previous table still in
  // place.
  std::unordered_map<std::string, std::shared_ptr<const AssetInfo>> table;
  for (const AssetInfo& row : assetInfos) {
    if (table.contains(row.assetId))
      throw platform::ArgumentException(fmt::format("The asset id {} is listed twice in the asset database", row.assetId));
    // The table owns its own copy of the row, so a row handed out earlier stays valid and
    // unchanged when the table is rebuilt.
    table.emplace(row.assetId, std::make_shared<const AssetInfo>(row));
  }
  assetTable = std::move(table);
}

void GameAssetsDatabaseDataAsset::CreateAssetIdsByLabel() {
  assetIdsByLabel.clear();
  labelOrder.clear();
  const std::string allLabel(all);
  // Creates the entry even when there are no rows, so that the label is known and stands first in
  // labelOrder.
  assetIdsByLabel[allLabel];
  labelOrder.push_back(allLabel);
  for (const AssetInfo& row : assetInfos) {
    AddAssetIdToLabel(row.assetId, allLabel);
    for (const std::string& label : row.assetLabels) AddAssetIdToLabel(row.assetId, label);
  }
}

void GameAssetsDatabaseDataAsset::AddAssetIdToLabel(const std::string& assetId, const std::string& assetLabel) {
  // labelOrder takes a label only when its entry is new. Rows a with label x and b with labels y
  // and x give the order all, x, y, and x lists a, then b.
  auto [entry, added] = assetIdsByLabel.try_emplace(assetLabel);
  if (added) labelOrder.push_back(assetLabel);
  entry->second.push_back(assetId);
}

void GameAssetsDatabaseDataAsset::CreateUniqueAssetsTable() {
  std::unordered_map<std::string, std::string> table;
  const auto unique = assetIdsByLabel.find(std::string(AssetLabelNames::Unique));
  if (unique != assetIdsByLabel.end()) {
    for (const std::string& assetId : unique->second) {
      const auto row = assetTable.find(assetId);
      if (row == assetTable.end()) continue;
      // The key is the type text of the row; AssetSystem::GetObject without an id searches by
      // platform::TypeNameOf, so the two must be spelled alike to meet.
      const std::string& type = row->second->type;
      const auto first = table.find(type);
      // The same row labelled Unique twice is still one asset.
      if (first != table.end() && first->second == assetId) continue;
      if (first != table.end())
        throw platform::ArgumentException(fmt::format(
            "The assets {} and {} are both marked Unique for the type {}", first->second, assetId, type));
      table.emplace(type, assetId);
    }
  }
  uniqueAssetIdsByType = std::move(table);
}

void GameAssetsDatabaseDataAsset::CreateAssetLabels() { assetLabels = labelOrder; }

bool GameAssetsDatabaseDataAsset::AssetExists(const std::string& assetId) const { return assetTable.contains(assetId); }

std::shared_ptr<const AssetInfo> GameAssetsDatabaseDataAsset::GetAssetInfo(const std::string& assetId) const {
  const auto found = assetTable.find(assetId);
  if (found != assetTable.end()) return found->second;
  platform::Log::Error("Нет информации об ассете в базе " + assetId);
  return nullptr;
}

void GameAssetsDatabaseDataAsset::LogNoUniqueAsset(const std::string& type) {
  platform::Log::Error("Нет уникального ассета в базе для типа " + type +
                       " Нужно пометить ассет этого типа Ассет Лейблом Unique и пересобрать базу ассетов");
}

std::string GameAssetsDatabaseDataAsset::GetUniqueAssetId(const std::string& type) const {
  const auto found = uniqueAssetIdsByType.find(type);
  if (found != uniqueAssetIdsByType.end()) return found->second;
  LogNoUniqueAsset(type);
  return {};
}

std::shared_ptr<const AssetInfo> GameAssetsDatabaseDataAsset::GetAssetInfoOfType(const std::string& type) const {
  const auto found = uniqueAssetIdsByType.find(type);
  if (found == uniqueAssetIdsByType.end()) {
    LogNoUniqueAsset(type);
    return nullptr;
  }
  // The id table can be rebuilt on its own, as AssetSystem does, so an id from the Unique table is
  // still checked against it.
  const auto row = assetTable.find(found->second);
  return row == assetTable.end() ? nullptr : row->second;
}

std::vector<std::string> GameAssetsDatabaseDataAsset::GetAssetIdsByLabel(const std::string& label) const {
  const auto found = assetIdsByLabel.find(label);
  return found == assetIdsByLabel.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace core
