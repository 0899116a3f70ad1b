/*
 * Decides which entities meet a restriction and checks its designer data. The entity lists come
 * from RestrictionCandidates by alias, and each candidate then goes through IsAcceptable. The
 * header's yes-or-no overloads build the whole list and ask whether it is empty.
 */
#include "game/events/restrictions/Restriction.h"

#include "game/events/restrictions/RestrictionCandidates.h"
#include "platform/core/Log.h"

namespace project {

bool Restriction::IsAcceptable(core::Entity& target, bool isAtLeastShowable) const {
  for (const TypedPrerequisite& typed : typedPrerequisites) {
    // In show-only mode other types are passed over, not failed: an unmet prerequisite of another
    // type does not hide anything. With no prerequisites and no blueprint restriction, each target
    // passes.
    if (isAtLeastShowable && typed.type != RestrictionType::Show) continue;
    if (!typed.IsAcceptable(target)) return false;
  }
  if (!restrictionId.isRestricted) return true;
  if (isAtLeastShowable && restrictionId.type != RestrictionType::Show) return true;
  return target.BlueprintId().value_or(std::string()) == restrictionId.id;
}

std::vector<core::EntityPtr> Restriction::GetAcceptableEntities(bool isAtLeastShowable) const {
  return GetAcceptableEntitiesExcept(nullptr, isAtLeastShowable);
}

std::vector<core::EntityPtr> Restriction::GetAcceptableEntitiesExcept(const core::Entity* exceptEntity, bool isAtLeastShowable) const {
  const auto candidates = RestrictionCandidates::Of(GetTypeAlias());
  // No value means the alias is not supported and is logged; an empty list is an ordinary answer
  // and stays silent.
  if (!candidates) {
    platform::Log::Error("Не реализовано.");
    return {};
  }
  std::vector<core::EntityPtr> accepted;
  // The exception is matched by address, not by blueprint, so another entity of the same blueprint
  // stays in. A null exception excludes nobody.
  for (const core::EntityPtr& candidate : *candidates)
    if (candidate && candidate.get() != exceptEntity && IsAcceptable(*candidate, isAtLeastShowable)) accepted.push_back(candidate);
  return accepted;
}

void Restriction::CheckData(std::vector<std::string>& problems) const {
  for (std::size_t i = 0; i < typedPrerequisites.size(); ++i) {
    const auto& prerequisite = typedPrerequisites[i].prerequisite;
    if (!prerequisite) {
      problems.push_back("typedPrerequisites[" + std::to_string(i) + "] has no prerequisite");
      continue;
    }
    // Collected apart so that each message gets its index: a complaint of the third entry starts
    // with "typedPrerequisites[2]: ".
    std::vector<std::string> own;
    prerequisite->CheckData(own);
    for (const std::string& problem : own) problems.push_back("typedPrerequisites[" + std::to_string(i) + "]: " + problem);
  }
}

void Restriction::VisitRecordFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("typedPrerequisites", typedPrerequisites);
  visitor.Field("restrictionId", restrictionId);
}

void TargetRestriction::VisitRecordFields(platform::JsonFieldVisitor& visitor) {
  // Without the base call the prerequisites and the blueprint restriction would not be visited.
  Restriction::VisitRecordFields(visitor);
  visitor.Field("typeAliasNew", typeAliasNew);
}

void OtherRestriction::VisitRecordFields(platform::JsonFieldVisitor& visitor) {
  Restriction::VisitRecordFields(visitor);
  visitor.Field("typeAliasNew", typeAliasNew);
}

}  // namespace project
