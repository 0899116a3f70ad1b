#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/services/assets/AssetSystem.h"
#include "platform/core/JsonFields.h"

namespace core {

// A designer's choice of one asset: the label only narrows the editor's list; the id is what counts.
class AssetPick final : public platform::JsonFields {
 public:
  static constexpr std::string_view Label = "label";
  static constexpr std::string_view AssetId = "assetId";

  template <class T>
  std::shared_ptr<T> GetObject() const {
    return AssetSystem::GetObject<T>(assetId);
  }
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return AssetSystem::GetAsset<T>(assetId);
  }
  template <class T>
  std::shared_ptr<T> GetAsset(const std::shared_ptr<platform::SceneObject>& parent) const {
    return AssetSystem::GetAsset<T>(assetId, parent);
  }
  std::shared_ptr<platform::SceneObject> GetAsset() const { return AssetSystem::GetAsset(assetId); }
  // The id passed in is used, not the pick's own.
  std::shared_ptr<platform::SceneObject> GetAsset(const std::string& otherAssetId, platform::Vector3 position,
                                                  platform::Quaternion rotation,
                                                  const std::shared_ptr<platform::SceneObject>& parent) const {
    return AssetSystem::GetAsset(otherAssetId, position, rotation, parent);
  }

  std::string label;
  std::string assetId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field(Label, label);
    visitor.Field(AssetId, assetId);
  }
};

}  // namespace core
