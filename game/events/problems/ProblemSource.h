#pragma once

#include <memory>
#include <vector>

#include "framework/entities/controllers/MainController.h"

namespace project {

class Problem;
class ProblemSourceSettings;
class RestrictionsSettings;

// One kind of trouble that may befall the hero: each year, while fewer of its problems are active than
// its maximum and its restrictions pass, a roll may create one of its problems. Its problems, ended
// ones too, stay its own entities, multi references under Problem.
class ProblemSource final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ProblemSource;
  ProblemSource() = default;
  explicit ProblemSource(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the source announces itself to its manager.
  void Initialize() override;

  bool CanCreateProblem() const;
  // The roll, a weighted pick of the candidates, the problem made, recorded, aimed at the first
  // acceptable target and activated; nothing when the roll fails or the pick names no problem.
  std::shared_ptr<Problem> TryCreateProblem();

  // Every problem it has made, in order.
  const std::vector<std::shared_ptr<Problem>>& Problems() const { return problems; }
  std::vector<std::shared_ptr<Problem>> CurrentProblems() const;

 protected:
  // Its saved problems are initialized again, so the manager lists the active ones.
  void OnBeforeLoaded() override;

 private:
  std::shared_ptr<ProblemSourceSettings> settings;
  std::shared_ptr<RestrictionsSettings> restrictionsSettings;
  std::vector<std::shared_ptr<Problem>> problems;
};

}  // namespace project
