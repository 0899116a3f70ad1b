#pragma once

#include <functional>
#include <optional>

#include "game/events/effects/stat/StatGameEffect.h"

namespace project {

// A stat effect whose amount is multiplied by the school points of the study that invokes it (the
// school's year end runs each study's effects with the study as invoker); 0 for any other invoker.
class StudyStatGameEffect final : public StatGameEffect {
 public:
  // The school points of a study's entity, or nothing for an entity that is no study; installed by
  // the school.
  using SchoolPointsReader = std::function<std::optional<std::int32_t>(const core::Entity& invoker)>;
  static void SetSchoolPointsReader(SchoolPointsReader reader);

  float FloatValue() const override;
  std::int32_t IntValue() const override;

 private:
  std::int32_t SchoolPoints() const;
};

}  // namespace project
