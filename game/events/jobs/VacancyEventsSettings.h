#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "game/events/outcomes/Outcome.h"
#include "platform/core/JsonFields.h"

namespace project {

// Which quota a vacancy is offered in, the hero's interview (its conditions and the events it leads
// to, success first) and the game events through which the hero is promoted, fired and retired from
// it, by id; designer data on its blueprint.
class VacancyEventsSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::VacancyEventsSettings;
  static constexpr bool ReadOnly = true;
  VacancyEventsSettings() = default;
  explicit VacancyEventsSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  bool isSimple = false;
  Outcome heroInterviewOutcome;
  std::string promoteEventId;
  std::string fireEventId;
  std::string manualRetireEventId;
  std::string ageRetireEventId;
  std::string noResourcesRetireEventId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isSimple", isSimple);
    visitor.Field("heroInterviewOutcome", heroInterviewOutcome);
    visitor.Field("promoteEventId", promoteEventId);
    visitor.Field("fireEventId", fireEventId);
    visitor.Field("manualRetireEventId", manualRetireEventId);
    visitor.Field("ageRetireEventId", ageRetireEventId);
    visitor.Field("noResourcesRetireEventId", noResourcesRetireEventId);
  }
};

}  // namespace project
