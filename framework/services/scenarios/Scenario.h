#pragma once

#include <memory>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/ProcessArgs.h"
#include "framework/services/scenarios/ScenarioStatus.h"
#include "framework/services/scenarios/ScenarioTrigger.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/reactive/IDisposable.h"

namespace core {

class ScenarioStatusComponent;
class ScenarioStepsComponent;

// A tutorial chapter: the main controller of a scenario entity of the running game. Enabled, it waits
// until every trigger of its blueprint has fired (fresh copies each time); activated by the tutorial,
// it runs fresh copies of its steps on a machine of its own entity, then finishes and removes itself.
// A failed or cancelled run leaves input regular again, so no step can lock the player out.
class Scenario final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Scenario;

  Scenario() = default;
  explicit Scenario(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const EntityPtr& entity) override;
  // The main controller's initialization, then Initialized of this scenario.
  void Initialize() override;
  // Cancels first unless finished or destroyed, then disables and removes the entity.
  void Disable() override;

  ScenarioStatus Status() const;
  // Stores a new value and publishes the component's change.
  void SetStatus(ScenarioStatus status);
  bool InStatus(ScenarioStatus mask) const { return SharesBit(Status(), mask); }
  int Priority() const;

  // Waits for the triggers again, or disables a finished scenario.
  void Enable();
  // Runs the steps of a triggered scenario.
  void Activate();
  void Cancel();

 private:
  void OnTrigger();
  void OnStatesFinished(const ProcessArgs& args);
  void EndStatesSubscription();
  void CancelTriggers();

  std::shared_ptr<const ScenarioStepsComponent> scenarioSteps;
  std::shared_ptr<ScenarioStatusComponent> scenarioStatusComponent;
  std::vector<std::pair<std::shared_ptr<ScenarioTrigger>, ScenarioTrigger::ListenerId>> scenarioTriggers;
  SequenceSSMPtr stateMachine;
  platform::Disposable statesSubscription;
  int triggered = 0;
};

}  // namespace core
