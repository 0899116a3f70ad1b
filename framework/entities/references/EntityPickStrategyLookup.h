#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/entities/references/EntityPickStrategy.h"

namespace core {

// Finds a pick strategy asset by name. The asset system installs the finder; until then none is found.
class EntityPickStrategyLookup {
 public:
  using Finder = std::function<std::shared_ptr<EntityPickStrategy>(const std::string& name)>;
  static std::shared_ptr<EntityPickStrategy> Find(const std::string& name);
  static void SetFinder(Finder finder);
};

}  // namespace core
