#pragma once

#include <memory>

#include "framework/entities/lists/EntitiesListController.h"
#include "game/events/problems/Problem.h"
#include "game/events/problems/ProblemSource.h"
#include "game/events/problems/ProblemSourcesIdsComponent.h"
#include "game/life/ITurnBased.h"
#include "platform/reactive/ReactiveCollection.h"

namespace project {

// The problem sources of the game and the live list of its active problems. The list follows each
// problem's status from the problem's initialization on, so a new problem enters it when activated and a
// loaded one when its source initializes it.
class ProblemsManager final : public core::EntitiesListController<ProblemSource, ProblemSourcesIdsComponent>, public ITurnBased {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ProblemsManager;
  ProblemsManager() = default;
  explicit ProblemsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return ProblemSource::Alias; }

  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // Exactly the problems whose status is Active.
  const platform::ReactiveCollection<std::shared_ptr<Problem>>& CurrentProblems() const { return currentProblems; }

  // Each source in catalog order may create one problem; then every problem active when the pass
  // began that is still active takes its yearly step.
  void OnTurnStart() override;
  void OnTurnEnd() override;

 protected:
  // Starts following the problems before the sources are made or loaded.
  void PrimeInitialization() override;

 private:
  void Follow(const std::shared_ptr<Problem>& problem);
  void OnStatus(const std::shared_ptr<Problem>& problem, ProblemStatus status);

  platform::ReactiveCollection<std::shared_ptr<Problem>> currentProblems;
};

}  // namespace project
