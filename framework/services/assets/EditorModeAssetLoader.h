#pragma once

#include "framework/services/assets/AssetLoader.h"

namespace core {

// The editor's loader: a bundle row answers the asset written into the row, with no bundle file.
class EditorModeAssetLoader final : public AssetLoader {
 public:
  using AssetLoader::AssetLoader;

 protected:
  // The row's inline asset when it is one of the class, else nothing; no message.
  std::shared_ptr<platform::EngineObject> LoadFromBundle(const AssetInfo& row, const AssetClass& requested) override {
    auto asset = Named(row, row.asset);
    return asset && requested.matches(*asset) ? asset : nullptr;
  }
};

}  // namespace core
