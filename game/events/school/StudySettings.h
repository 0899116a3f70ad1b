#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/restrictions/RestrictionsPack.h"
#include "platform/core/JsonFields.h"

namespace project {

// A study's most points, the skill it trains, the effects its year's end applies in proportion to its
// points, and its conditions. Lives in the study's blueprint.
class StudySettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::StudySettings;
  static constexpr bool ReadOnly = true;
  StudySettings() : maxSchoolPoints(3) {}
  explicit StudySettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // A most points below 0 and effects that did not read.
  void CheckData(std::vector<std::string>& problems) const;

  std::int32_t maxSchoolPoints = 0;
  std::string targetSkillId;
  // Entries that did not read stay empty and are skipped.
  std::vector<RecordSlot<GameEffect>> onTurnEndGameEffects;
  RestrictionsPack restrictions;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("maxSchoolPoints", maxSchoolPoints);
    visitor.Field("targetSkillId", targetSkillId);
    visitor.Field("onTurnEndGameEffects", onTurnEndGameEffects);
    visitor.Field("restrictions", restrictions);
  }
};

}  // namespace project
