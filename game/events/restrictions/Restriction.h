#pragma once

#include <string_view>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "game/life/records/DesignerRecord.h"
#include "game/events/restrictions/RestrictionId.h"
#include "game/events/restrictions/TypedPrerequisite.h"

namespace project {

// Prerequisites applied to one kind of entity (the alias it answers): the hero, the hero's living
// characters, pets or inventory items. In show-only mode only the prerequisites of type Show count.
class Restriction : public DesignerRecord {
 public:
  static constexpr std::string_view FamilyName = "restriction";

  // The kind of entity the restriction applies to.
  virtual core::TypeAlias GetTypeAlias() const = 0;

  // Prerequisites in list order, stopping at the first not met; then the blueprint restriction.
  bool IsAcceptable(core::Entity& target, bool isAtLeastShowable) const;
  // The candidates of the alias that pass, in candidate order; an alias without candidates logs
  // "Не реализовано." and answers none.
  std::vector<core::EntityPtr> GetAcceptableEntities(bool isAtLeastShowable) const;
  bool IsAcceptable(bool isAtLeastShowable) const { return !GetAcceptableEntities(isAtLeastShowable).empty(); }
  std::vector<core::EntityPtr> GetAcceptableEntitiesExcept(const core::Entity* exceptEntity, bool isAtLeastShowable) const;
  bool IsAcceptableExcept(const core::Entity* exceptEntity, bool isAtLeastShowable) const {
    return !GetAcceptableEntitiesExcept(exceptEntity, isAtLeastShowable).empty();
  }

  // The rules of the inline prerequisites; one that did not read is a problem too.
  void CheckData(std::vector<std::string>& problems) const override;

  std::vector<TypedPrerequisite> typedPrerequisites;
  RestrictionId restrictionId;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override;
};

// The event's target.
class TargetRestriction final : public Restriction {
 public:
  core::TypeAlias GetTypeAlias() const override { return typeAliasNew; }
  core::TypeAlias typeAliasNew = core::TypeAlias::Npc;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override;
};

// The hero.
class HeroRestriction final : public Restriction {
 public:
  core::TypeAlias GetTypeAlias() const override { return core::TypeAlias::Hero; }
};

// Some entity other than the target.
class OtherRestriction final : public Restriction {
 public:
  core::TypeAlias GetTypeAlias() const override { return typeAliasNew; }
  core::TypeAlias typeAliasNew = core::TypeAlias::Npc;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
