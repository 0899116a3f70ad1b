#pragma once

#include <memory>
#include <vector>

#include "framework/services/assets/AssetPick.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Start-up warm-up: the assets to load and cache before they are first asked for.
class AssetCacheCreator final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AssetCacheCreator>(*this); }

  std::vector<AssetPick> assetsToLoad;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("assetsToLoad", assetsToLoad); }
};

}  // namespace core
