#pragma once

#include <string>
#include <string_view>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace project {

// The hero retired (the reason is the retirement type's name) or was fired ("Fire"):
// JobLeave:<vacancy>:<reason>:<age group>.
class JobLeaveEvent final : public core::AnalyticsEventHandlerBase {
 public:
  static constexpr std::string_view JobLeave = "JobLeave";
  static constexpr std::string_view Age = "Age";

  JobLeaveEvent(std::string vacancyName, std::string reason) : vacancyName(std::move(vacancyName)), reason(std::move(reason)) {}

 protected:
  void InnerAutoLog() override;

 private:
  std::string vacancyName;
  std::string reason;
};

}  // namespace project
