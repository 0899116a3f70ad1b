#pragma once

#include <memory>

#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/outcomes/Outcome.h"

namespace project {

// What one outcome button answers: an outcome of the instance's event. The outcome is the very record
// of the event's settings, which it keeps alive; the instance is held weakly.
struct OutcomeInfo {
  std::weak_ptr<GameEventInstance> instance;
  std::shared_ptr<const Outcome> outcome;
};

}  // namespace project
