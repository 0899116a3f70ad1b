/*
 * Needs no timer or subscription: Enable invokes the trigger before it returns, so a listener has
 * to be attached beforehand.
 */
#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioTrigger.h"

namespace core {

// Fires at once, inside Enable.
class InstantTrigger final : public ScenarioTrigger {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<InstantTrigger>(*this); }
  void Enable(const EntityPtr&) override { InvokeOnTrigger(); }
};

}  // namespace core
