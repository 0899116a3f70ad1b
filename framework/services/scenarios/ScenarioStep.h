#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/services/statemachine/IStackState.h"
#include "platform/core/JsonFields.h"

namespace core {

// One step of a scenario, and the state that runs it: designer data of one kind (its class name under
// "kind", its name under "name", then the kind's own fields), copied fresh for every run so that a run
// never changes the blueprint's step. Most steps replace themselves in the machine by a plain state.
class ScenarioStep : public IStackState, public platform::JsonFields {
 public:
  const std::string& Kind() const { return kind; }
  void SetKind(std::string value) { kind = std::move(value); }
  // The designer's name of the step, which log lines print.
  const std::string& Name() const { return name; }

  // A copy of the settings, with nothing of a run.
  virtual std::shared_ptr<ScenarioStep> Copy() const = 0;

  // Logs the message it cannot handle; the step goes on waiting.
  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) override;
  std::string ToString() const override;

  // The kind's fields through another record's visitor (the slot that holds the step).
  void VisitStepFields(platform::JsonFieldVisitor& visitor) { VisitJsonFields(visitor); }

 protected:
  ScenarioStep() = default;
  ScenarioStep(const ScenarioStep& other) : IStackState(), platform::JsonFields(other), kind(other.kind), name(other.name) {}

  // Subclasses add their own fields after these.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("name", name); }

 private:
  std::string kind;
  std::string name;
};

using ScenarioStepPtr = std::shared_ptr<ScenarioStep>;

}  // namespace core
