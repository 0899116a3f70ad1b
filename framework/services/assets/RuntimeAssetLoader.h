#pragma once

#include "framework/services/assets/AssetLoader.h"

namespace core {

// The loader of the running game: bundle rows are read from their bundle files.
class RuntimeAssetLoader final : public AssetLoader {
 public:
  using AssetLoader::AssetLoader;
};

}  // namespace core
