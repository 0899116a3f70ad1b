#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// How many vacancies the hero is offered a year, and how many of them are simple; both ranges include
// their ends. Designer data on the jobs manager's blueprint.
class JobManagerSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::JobManagerSettings;
  static constexpr bool ReadOnly = true;
  JobManagerSettings() = default;
  explicit JobManagerSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // A range whose minimum lies above its maximum, or below 0.
  void CheckData(std::vector<std::string>& problems) const;

  std::int32_t minVacanciesPerTurn = 0;
  std::int32_t maxVacanciesPerTurn = 0;
  std::int32_t minSimpleVacanciesPerTurn = 0;
  std::int32_t maxSimpleVacanciesPerTurn = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("minVacanciesPerTurn", minVacanciesPerTurn);
    visitor.Field("maxVacanciesPerTurn", maxVacanciesPerTurn);
    visitor.Field("minSimpleVacanciesPerTurn", minSimpleVacanciesPerTurn);
    visitor.Field("maxSimpleVacanciesPerTurn", maxSimpleVacanciesPerTurn);
  }
};

}  // namespace project
