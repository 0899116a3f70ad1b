/*
 * Carries a designer-written list of pool entries, read from JSON, which AssetSystemInitializer
 * walks at start to have the asset system make the instances.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/services/assets/AssetToPoolInfo.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Start-up warm-up: the instances to make into the pool.
class AssetPoolCreator final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AssetPoolCreator>(*this); }

  // Handled in list order; an amount of zero or less adds no instance, though the template is
  // still loaded and cached.
  std::vector<AssetToPoolInfo> assetsToPool;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("assetsToPool", assetsToPool); }
};

}  // namespace core
