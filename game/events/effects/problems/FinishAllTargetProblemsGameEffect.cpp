/*
 * Ends all current problems about the invoker's target and gives a card for each. OnCalculate
 * works in two passes, first gathering the matches and then ending them, and ProblemTexts draws
 * each card from the stored name.
 */
#include "game/events/effects/problems/FinishAllTargetProblemsGameEffect.h"

#include <fmt/format.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/effects/problems/ProblemTexts.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/life/GameManagers.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> FinishAllTargetProblemsGameEffect::OnCalculate() {
  const core::EntityPtr invoker = Invoker();
  const core::EntityPtr target = invoker ? core::EntityReferenceUtility::GetRef(*invoker, core::TypeAlias::Target) : nullptr;
  if (!target) {
    platform::Log::Error(fmt::format("{0}: NPC не установлен для события {1}.", platform::TypeNameOf<FinishAllTargetProblemsGameEffect>(),
                                     invoker ? invoker->ToString() : std::string()));
    return GameEffectResult::Fail();
  }
  // Gathered first and ended later, so that nothing a problem does to the manager's list while
  // ending can upset the walk by index. The shared pointers also keep each problem alive until its
  // turn. Without a manager the list stays empty and no card is shown.
  std::vector<std::shared_ptr<Problem>> problems;
  if (const auto manager = GameManagers::Find<ProblemsManager>())
    for (std::size_t i = 0; i < manager->CurrentProblems().Count(); ++i)
      if (manager->CurrentProblems()[i]->Target() == target) problems.push_back(manager->CurrentProblems()[i]);
  std::vector<std::shared_ptr<GameEffectResult>> results;
  for (const auto& problem : problems) {
    // The name goes into the payload before the problem ends.
    results.push_back(GameEffectExtensions::GetResultSingle(*this, problem->Name()));
    if (isResolve)
      problem->Resolve();
    else
      problem->Expire();
  }
  return results;
}

std::string FinishAllTargetProblemsGameEffect::IconText(const GameEffectResult&) { return ProblemTexts::Icon(); }

std::string FinishAllTargetProblemsGameEffect::VerbalText(const GameEffectResult& result) { return ProblemTexts::Verbal(result); }

}  // namespace project
