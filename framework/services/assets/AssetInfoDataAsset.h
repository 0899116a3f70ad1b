#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/objects/EngineObject.h"

namespace core {

// The editor's holder of one asset reference.
class AssetInfoDataAsset final : public platform::DataAsset {
 public:
  static constexpr std::string_view Asset = "asset";

  std::shared_ptr<platform::EngineObject> asset;
};

}  // namespace core
