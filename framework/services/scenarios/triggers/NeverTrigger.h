#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioTrigger.h"

namespace core {

// Never fires; a scenario that waits for it waits for ever.
class NeverTrigger final : public ScenarioTrigger {
 public:
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<NeverTrigger>(*this); }
  void Enable(const EntityPtr&) override {}
};

}  // namespace core
