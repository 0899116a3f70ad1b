#pragma once

#include <memory>
#include <vector>

#include "framework/entities/core/EntityId.h"
#include "game/events/effects/GameEffectResult.h"

namespace project {

// The effect results of one event instance that concern one character (the key), in their order.
struct GameEffectResultsGroup {
  core::EntityId key;
  std::vector<std::shared_ptr<GameEffectResult>> results;
};

}  // namespace project
