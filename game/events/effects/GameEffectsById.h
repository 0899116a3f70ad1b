#pragma once

#include <string>

#include "framework/entities/core/Entity.h"

namespace project {

// The life mechanics' game effects named by asset id: each is the shared effect of that id.
class GameEffectsById {
 public:
  // Logs "No game effect '{id}'" when the asset system has none of the id.
  static void Calculate(const std::string& effectId, const core::EntityPtr& invoker);
  // Makes GameEffectsByIdLookup calculate through Calculate.
  static void Install();
};

}  // namespace project
