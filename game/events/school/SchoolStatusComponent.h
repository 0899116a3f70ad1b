#pragma once

#include <cstdint>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/school/SchoolYear.h"
#include "platform/core/JsonFields.h"

namespace project {

// The school years from the first, each with its studies and the points they had at its end: the
// designers list the years and their studies, the school records the points. Saved as the JSON of its
// fields. endedYearIndex is the year whose end event was queued last (-1 before the first), so that
// event applies that year's studies even when it is shown after the hero has aged.
class SchoolStatusComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SchoolStatusComponent;
  SchoolStatusComponent() : endedYearIndex(-1) {}
  explicit SchoolStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The year at the index; nothing outside the list.
  SchoolYear* Year(std::int32_t index);
  const SchoolYear* Year(std::int32_t index) const;

  std::vector<SchoolYear> years;
  std::int32_t endedYearIndex = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("years", years);
    visitor.Field("endedYearIndex", endedYearIndex);
  }
};

}  // namespace project
