#pragma once

#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/markers/INpcOnly.h"
#include "game/events/restrictions/prerequisites/RelationRestrictionType.h"
#include "game/life/relations/RelationType.h"

namespace project {

// Met when the hero's relation with the target shares a flag with relationType, or (by Relation) is
// one of the kinds relationIds; a restriction type the code does not know always passes. A target
// that is no character, or a game without a hero, fails.
class RelationPrerequisite final : public Prerequisite, public INpcOnly {
 public:
  bool IsAcceptable(core::Entity& target) override;
  // Kind ids are given, and are relation kinds, when the prerequisite names kinds; flags are given otherwise.
  void CheckData(std::vector<std::string>& problems) const override;

  RelationRestrictionType restrictionType = RelationRestrictionType::RelationType;
  RelationType relationType = RelationType::None;
  std::vector<std::string> relationIds;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("restrictionType", restrictionType);
    visitor.Field("relationType", relationType);
    visitor.Field("relationIds", relationIds);
  }
};

}  // namespace project
