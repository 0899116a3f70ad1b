#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/entities/core/IEntityBlueprint.h"

namespace core {

// Finds a blueprint by id. The asset system installs the finder; until then no blueprint is found.
class BlueprintLookup {
 public:
  using Finder = std::function<std::shared_ptr<const IEntityBlueprint>(const std::string& blueprintId)>;
  static std::shared_ptr<const IEntityBlueprint> Find(const std::string& blueprintId);
  static void SetFinder(Finder finder);
};

}  // namespace core
