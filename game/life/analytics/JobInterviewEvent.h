/*
 * Carries a vacancy and its interview's outcome, both fixed at construction, to the InnerAutoLog
 * override that reports them.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace project {

// A vacancy's interview launched: JobInterview:<vacancy>:Success|Fail:<age group>.
class JobInterviewEvent final : public core::AnalyticsEventHandlerBase {
 public:
  static constexpr std::string_view JobInterview = "JobInterview";
  static constexpr std::string_view Success = "Success";
  static constexpr std::string_view Fail = "Fail";
  static constexpr std::string_view Age = "Age";

  // The name is taken by value and moved in, so the event owns its text however long the caller's
  // string lives.
  JobInterviewEvent(std::string vacancyName, bool isSuccess) : vacancyName(std::move(vacancyName)), isSuccess(isSuccess) {}

 protected:
  void InnerAutoLog() override;

 private:
  std::string vacancyName;
  bool isSuccess;
};

}  // namespace project
