/*
 * Declares a strategy without data of its own, which keeps the base class's minimum of one
 * candidate.
 */
#pragma once

#include "game/events/outcomes/OutcomeStrategy.h"

namespace project {

// A uniformly random candidate.
class SimpleRandomOutcomeStrategy final : public OutcomeStrategy {
 public:
  std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) override;
};

}  // namespace project
