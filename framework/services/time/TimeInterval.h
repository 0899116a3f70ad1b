#pragma once

#include <cstdint>

#include "framework/foundation/utilities/TimeSpan.h"
#include "platform/core/JsonFields.h"

namespace core {

// A designer-set span of days, hours and minutes; never saved in binary.
class TimeInterval final : public platform::JsonFields {
 public:
  TimeInterval() = default;
  TimeInterval(std::int32_t days, std::int32_t hours, std::int32_t minutes) : days(days), hours(hours), minutes(minutes) {}

  // Spelled with Get: the member cannot share the name of the TimeSpan it returns.
  TimeSpan GetTimeSpan() const;

  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
