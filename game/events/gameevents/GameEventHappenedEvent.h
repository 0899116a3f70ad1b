#pragma once

#include <string>
#include <string_view>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace project {

// A plot or random event was picked for the year: Event:<event id>:<age group>.
class GameEventHappenedEvent final : public core::AnalyticsEventHandlerBase {
 public:
  static constexpr std::string_view Event = "Event";

  explicit GameEventHappenedEvent(std::string eventName) : eventName(std::move(eventName)) {}

 protected:
  void InnerAutoLog() override;

 private:
  std::string eventName;
};

}  // namespace project
