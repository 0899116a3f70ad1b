/*
 * Collects registrar functions first and runs them all at the first Get, which fixes the table for
 * the rest of the process. Make then looks up a kind's factory and labels the new step.
 */
#include "framework/services/scenarios/ScenarioStepKinds.h"

#include <algorithm>
#include <vector>

#include "framework/services/scenarios/ScenarioStep.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

struct KindsState {
  std::vector<ScenarioStepKinds::Registrar> registrars;
  std::unique_ptr<ScenarioStepKinds> built;
};

KindsState& State() {
  // A function-local static is constructed on first call, so registrars can be added even while
  // other globals are being initialized.
  static KindsState state;
  return state;
}

}  // namespace

void ScenarioStepKinds::AddRegistrar(Registrar registrar) {
  KindsState& state = State();
  // A registrar added after the build would never run, hence the exception.
  if (state.built) throw platform::InvalidOperationException("The scenario step kinds are already built");
  if (std::find(state.registrars.begin(), state.registrars.end(), registrar) == state.registrars.end())
    state.registrars.push_back(registrar);
}

const ScenarioStepKinds& ScenarioStepKinds::Get() {
  KindsState& state = State();
  if (!state.built) {
    // Built in a local and stored only when every registrar has returned: if one raises, built
    // stays null and the next Get starts afresh.
    auto kinds = std::make_unique<ScenarioStepKinds>();
    for (const Registrar registrar : state.registrars) registrar(*kinds);
    state.built = std::move(kinds);
  }
  return *state.built;
}

void ScenarioStepKinds::Add(std::string kind, Factory factory) {
  if (factories.find(kind) != factories.end()) throw platform::DuplicateKeyException("Scenario step kind added twice: " + kind);
  factories.emplace(std::move(kind), std::move(factory));
}

std::shared_ptr<ScenarioStep> ScenarioStepKinds::Make(std::string_view kind) const {
  const auto found = factories.find(kind);
  if (found == factories.end()) return nullptr;
  auto step = found->second();
  // Factories do not know the name they are registered under, so the kind is set here;
  // ScenarioStepSlot writes it back out.
  step->SetKind(std::string(kind));
  return step;
}

}  // namespace core
