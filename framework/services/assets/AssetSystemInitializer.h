#pragma once

#include <memory>

#include "framework/services/assets/AssetBundleCacheCreator.h"
#include "framework/services/assets/AssetCacheCreator.h"
#include "framework/services/assets/AssetPoolCreator.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

// Warms the asset system up when its object starts, on the first frame after it is made, with the
// creators on the same object (each may be absent): the bundles to keep are opened, the assets to
// cache loaded, the pool filled, then the bundles of start-up only closed.
class AssetSystemInitializer final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AssetSystemInitializer>(*this); }

  platform::ObjectHandle<AssetBundleCacheCreator> assetBundleCacheCreator;
  platform::ObjectHandle<AssetCacheCreator> assetCacheCreator;
  platform::ObjectHandle<AssetPoolCreator> assetPoolCreator;

 protected:
  void OnStarted() override;
};

}  // namespace core
