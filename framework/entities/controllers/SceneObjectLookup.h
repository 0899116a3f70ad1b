#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/entities/controllers/ISceneObjectController.h"
#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// Finds the object of the current scene whose link marker has the (type alias, number) pair. Matched on
// the pair, not on the combined scene-object id, which different pairs share. The scene controller
// installs the finder; until then no scene object is found.
class SceneObjectLookup {
 public:
  using Finder = std::function<SceneObjectPtr(TypeAlias typeAlias, std::int32_t number)>;
  static SceneObjectPtr Find(TypeAlias typeAlias, std::int32_t number);
  static void SetFinder(Finder finder);
};

}  // namespace core
