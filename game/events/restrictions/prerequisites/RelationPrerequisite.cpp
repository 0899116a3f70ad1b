/*
 * Tests how the hero is related to the target, either by relation type or by a list of relation
 * ids, as restrictionType selects. CheckData reports settings that could match nothing.
 */
#include "game/events/restrictions/prerequisites/RelationPrerequisite.h"

#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/events/validation/BlueprintIds.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/relations/RelationsController.h"

namespace project {

bool RelationPrerequisite::IsAcceptable(core::Entity& target) {
  // This comes before the lookups, so an unknown restriction type passes even without a hero or a
  // character.
  if (restrictionType != RelationRestrictionType::RelationType && restrictionType != RelationRestrictionType::Relation) return true;
  const auto hero = GameManagers::Find<Hero>();
  const auto relations = hero ? hero->Relations() : nullptr;
  const auto character = std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::ExistingMainController(target));
  if (!relations || !character) return false;
  // IsInRelation is overloaded: a RelationType here, a relation id below.
  if (restrictionType == RelationRestrictionType::RelationType) return relations->IsInRelation(*character, relationType);
  // One matching id is enough; an empty list matches nobody, which is why CheckData reports it.
  return std::any_of(relationIds.begin(), relationIds.end(),
                     [&](const std::string& relationId) { return relations->IsInRelation(*character, relationId); });
}

void RelationPrerequisite::CheckData(std::vector<std::string>& problems) const {
  if (restrictionType == RelationRestrictionType::Relation && relationIds.empty()) problems.push_back("no relationIds");
  if (restrictionType == RelationRestrictionType::Relation)
    BlueprintIds::CheckTypes(relationIds, core::TypeAlias::Relation, "relation kind", "relationIds", problems);
  if (restrictionType == RelationRestrictionType::RelationType && relationType == RelationType::None)
    problems.push_back("relationType None matches no relation");
}

}  // namespace project
