#pragma once

#include "framework/foundation/registry/TypeAlias.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/prerequisites/StatValueType.h"

namespace project {

// Met when the chosen value of the target's stat lies within the ticked bounds; with
// isRestrictFromHeroStat the bounds are relative to the hero's own value of the same stat.
class StatPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;
  // The stat's glyph.
  std::string IconText() override;
  // The stat's name, with " (min)" or " (max)" for those values.
  std::string VerbalText() override;
  // "min–max", "<max" or "min" in the thousands format; "0" and an error with no bound ticked.
  std::string ValueText() override;
  // An unticked bound is reset to 0, and max is raised to min when both are ticked.
  void OnLoaded(std::string_view origin) override;

  core::TypeAlias targetStatAlias = core::TypeAlias::None;
  StatValueType valueType = StatValueType::Current;
  bool isRestrictFromHeroStat = false;
  bool restrictMin = false;
  float min = 0;
  bool restrictMax = false;
  float max = 0;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
