#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/entities/core/IEntityCreator.h"

namespace core {

// Finds the creator that builds entities of a blueprint id. The asset system installs the finder
// beside BlueprintLookup's; until then no blueprint id builds anything.
class BlueprintCreatorLookup {
 public:
  using Finder = std::function<std::shared_ptr<const IEntityCreator>(const std::string& blueprintId)>;
  static std::shared_ptr<const IEntityCreator> Find(const std::string& blueprintId);
  static void SetFinder(Finder finder);
};

}  // namespace core
