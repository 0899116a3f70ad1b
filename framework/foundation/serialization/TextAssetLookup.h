#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/assets/TextAsset.h"

namespace core {

// Finds a designer text asset by id. The asset system installs the finder; until then none is found.
class TextAssetLookup {
 public:
  using Finder = std::function<std::shared_ptr<const platform::TextAsset>(const std::string& assetId)>;
  static std::shared_ptr<const platform::TextAsset> Find(const std::string& assetId);
  static void SetFinder(Finder finder);
};

}  // namespace core
