#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Start-up warm-up: the bundles to open and keep, and those to close once start-up is done.
class AssetBundleCacheCreator final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AssetBundleCacheCreator>(*this); }

  std::vector<std::string> cachedAssetBundles;
  std::vector<std::string> unloadAssetBundles;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("cachedAssetBundles", cachedAssetBundles);
    visitor.Field("unloadAssetBundles", unloadAssetBundles);
  }
};

}  // namespace core
