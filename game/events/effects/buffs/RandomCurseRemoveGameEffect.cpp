/*
 * Collects the target's curses of the listed levels, orders them by level, cuts the list to the
 * allowed number and deactivates the rest of it, with one result each.
 */
#include "game/events/effects/buffs/RandomCurseRemoveGameEffect.h"

#include <algorithm>

#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/events/effects/buffs/CurseTexts.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> RandomCurseRemoveGameEffect::OnCalculate() {
  const core::EntityPtr target = Target();
  const auto applied = target ? target->GetExisting<AppliedBuffsController>() : nullptr;
  if (!applied) return GameEffectResult::Fail();
  // A list of its own, so the loop that deactivates does not walk the controller's buffs.
  std::vector<std::shared_ptr<Buff>> curses;
  for (const auto& buff : applied->Buffs())
    if (buff->IsCurse() && std::find(curseLevelsToRemove.begin(), curseLevelsToRemove.end(), buff->CurseLevel()) != curseLevelsToRemove.end())
      curses.push_back(buff);
  std::stable_sort(curses.begin(), curses.end(),
                   [](const std::shared_ptr<Buff>& a, const std::shared_ptr<Buff>& b) { return a->CurseLevel() > b->CurseLevel(); });
  // With levels 1 and 3 listed and a limit of 2, applied curses of levels 1, 3, 2, 3 are filtered
  // to 1, 3, 3, sorted to 3, 3, 1 and cut to 3, 3. A negative limit counts as 0; cast directly it
  // would become a huge size and cut nothing.
  if (curses.size() > static_cast<std::size_t>(std::max(numberOfCursesToRemove, 0)))
    curses.resize(static_cast<std::size_t>(std::max(numberOfCursesToRemove, 0)));
  std::vector<std::shared_ptr<GameEffectResult>> results;
  for (const auto& curse : curses) {
    results.push_back(GameEffectExtensions::GetResultSingle(*this, curse->Name()));
    curse->Deactivate();
  }
  return results;
}

std::string RandomCurseRemoveGameEffect::IconText(const GameEffectResult&) { return CurseTexts::Icon(); }

std::string RandomCurseRemoveGameEffect::VerbalText(const GameEffectResult& result) { return CurseTexts::Verbal(result); }

void RandomCurseRemoveGameEffect::CheckData(std::vector<std::string>& problems) const {
  // Keeps the probability check of the base.
  GameEffect::CheckData(problems);
  if (numberOfCursesToRemove < 0) problems.push_back("numberOfCursesToRemove " + std::to_string(numberOfCursesToRemove) + " is below 0");
}

}  // namespace project
