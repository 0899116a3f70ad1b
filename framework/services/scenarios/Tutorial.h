#pragma once

#include <memory>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/scenarios/ScenarioStatus.h"

namespace core {

class Scenario;

// Runs the scenarios of the running game one at a time: it takes each scenario as it announces its
// initialization, enables them once the tutorial itself is enabled (highest priority first), and of
// the triggered ones launches the highest priority, the first triggered among equals, whenever none
// is active. A new tutorial makes the scenario entities its blueprint lists; a loaded one starts the
// saved ones again.
class Tutorial final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Tutorial;

  Tutorial() = default;
  explicit Tutorial(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // The main controller's initialization, then Initialized of this tutorial.
  void Initialize() override;

  void Enable();
  bool IsEnabled() const { return enabled; }
  // An active scenario in progress.
  bool IsAnyScenarioActive() const;
  std::shared_ptr<Scenario> ActiveScenario() const { return activeScenario.lock(); }
  // Off, and forgets everything; the triggered scenarios waiting are disabled, an active one keeps running.
  void Reset();
  void EnableScenario(const std::shared_ptr<Scenario>& scenario);
  void TryLaunchNextTriggeredScenario();
  // Saving allowed and input regular again, then the active scenario is disabled, which lets the next
  // triggered one start.
  void ForceDestroyActiveScenario();
  void OnPreCityUnload() { enabled = false; }

 protected:
  void OnAfterCreated() override;
  void OnAfterLoaded() override;
  void FinishInitialization() override;

 private:
  void TakeScenario(const std::shared_ptr<Scenario>& scenario);
  void OnScenarioStatus(const std::weak_ptr<Scenario>& scenario, ScenarioStatus status);
  void CreateScenarios();
  void InitializeSavedScenarios();

  // Weak: a scenario removes its own entity when it ends.
  std::vector<std::weak_ptr<Scenario>> initializedScenarios;
  std::vector<std::weak_ptr<Scenario>> triggeredScenarios;
  std::weak_ptr<Scenario> activeScenario;
  bool enabled = false;
  bool createScenarios = false;
  bool initializeSavedScenarios = false;
};

}  // namespace core
