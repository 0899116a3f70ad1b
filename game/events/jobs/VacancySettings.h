#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// A vacancy's places, tenure thresholds and yearly salary; designer data on its blueprint.
class VacancySettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::VacancySettings;
  static constexpr bool ReadOnly = true;
  VacancySettings() = default;
  explicit VacancySettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // 0 or less: no limit.
  std::int32_t maxNumberOfJobsSimultaneously = 0;
  // Years of work in total a character needs to be taken.
  std::int32_t RequiredTenure = 0;
  // Years on this job before a promotion.
  std::int32_t TenureOnThisJobToPromote = 0;
  std::int32_t salary = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("maxNumberOfJobsSimultaneously", maxNumberOfJobsSimultaneously);
    visitor.Field("RequiredTenure", RequiredTenure);
    visitor.Field("TenureOnThisJobToPromote", TenureOnThisJobToPromote);
    visitor.Field("salary", salary);
  }
};

}  // namespace project
