/*
 * Changes how the target is related to the hero and shows the new relation's name. The hero's
 * relations controller makes the change, while the name comes from the relation kind that
 * RelationsManager holds under the same id. CheckData checks that id in the designer data.
 */
#include "game/events/effects/relations/RelationGameEffect.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/skill/TargetCreature.h"
#include "game/events/validation/BlueprintIds.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/relations/RelationsManager.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> RelationGameEffect::OnCalculate() {
  const auto hero = GameManagers::Find<Hero>();
  const auto creature = TargetCreature::Of(Target());
  // The hero, its relations controller and a creature as target are all needed; if one is missing,
  // nothing has been changed yet.
  if (!hero || !hero->Relations() || !creature) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  hero->Relations()->SetRelation(*creature, relationId);
  // The registry refuses the hero itself, with its own message.
  if (creature == hero) return GameEffectResult::Fail();
  const auto kinds = GameManagers::Find<RelationsManager>();
  // An id the manager does not know gives an empty name, but the result is still returned.
  const auto kind = kinds ? kinds->GetRelation(relationId) : nullptr;
  return GameEffectExtensions::GetResult(*this, kind ? kind->Name(creature->GetGender()) : std::string());
}

std::string RelationGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Relation); }

std::string RelationGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->Relations() : std::string();
}

// An accepted id yields an empty string from TypeProblem; any other text is reported with the
// field's name in front.
void RelationGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (std::string problem = BlueprintIds::TypeProblem(relationId, core::TypeAlias::Relation, "relation kind"); !problem.empty())
    problems.push_back("relationId: " + problem);
}

}  // namespace project
