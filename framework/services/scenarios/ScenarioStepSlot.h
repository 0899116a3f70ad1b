#pragma once

#include <memory>
#include <string>

#include "framework/services/scenarios/ScenarioStep.h"
#include "framework/services/scenarios/ScenarioStepKinds.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"

namespace core {

// A field holding one step (T = ScenarioStep) or trigger (T = ScenarioTrigger) of designer data:
// {"kind": "WaitTrigger", "name": "Soon", "time": 3}. An unknown kind, or a kind of the other family,
// is written to the error log with the file and leaves the slot empty; misspelt members are reported
// by the reader of the enclosing record, with their path.
template <class T>
class ScenarioStepSlot final : public platform::JsonFields {
 public:
  ScenarioStepSlot() = default;
  ScenarioStepSlot(std::shared_ptr<T> value) : step(std::move(value)) {}  // NOLINT: a slot stands for its step

  const std::shared_ptr<T>& Get() const { return step; }
  explicit operator bool() const { return step != nullptr; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    if (!visitor.IsReading()) {
      if (!step) return;
      std::string kind = step->Kind();
      visitor.Field("kind", kind);
      step->VisitStepFields(visitor);
      return;
    }
    std::string kind;
    visitor.Field("kind", kind);
    step = std::dynamic_pointer_cast<T>(ScenarioStepKinds::Get().Make(kind));
    if (!step) {
      const bool known = ScenarioStepKinds::Get().Contains(kind);
      platform::Log::Error((kind.empty() ? std::string("A scenario step without a kind")
                            : known      ? "The kind '" + kind + "' does not fit here"
                                         : "Unknown scenario step kind '" + kind + "'") +
                           " in " + visitor.Origin());
      return;
    }
    step->VisitStepFields(visitor);
  }

 private:
  std::shared_ptr<T> step;
};

}  // namespace core
