/*
 * Funnels the event overloads into one Send, which stamps the current custom dimension and passes
 * the event to the installed sink.
 */
#include "platform/analytics/Analytics.h"

namespace platform {

namespace {

std::shared_ptr<IAnalyticsSink>& Installed() {
  static std::shared_ptr<IAnalyticsSink> sink;
  return sink;
}

std::string& Dimension01() {
  static std::string dimension;
  return dimension;
}

}  // namespace

void Analytics::Use(std::shared_ptr<IAnalyticsSink> sink) { Installed() = std::move(sink); }

void Analytics::NewDesignEvent(const std::string& eventId) { Send({eventId, std::nullopt, {}, {}}); }

// The value is kept even when it is 0, unlike the overload without one, which leaves it unset.
void Analytics::NewDesignEvent(const std::string& eventId, float value) { Send({eventId, value, {}, {}}); }

void Analytics::NewDesignEvent(const std::string& eventId, const std::map<std::string, float>& fields) {
  Send({eventId, std::nullopt, fields, {}});
}

void Analytics::SetCustomDimension01(const std::string& dimension) { Dimension01() = dimension; }

const std::string& Analytics::CustomDimension01() { return Dimension01(); }

void Analytics::Send(DesignEvent designEvent) {
  if (!Installed()) return;
  // Stamped at sending, so a changed dimension affects later events only.
  designEvent.customDimension01 = Dimension01();
  Installed()->Send(designEvent);
}

}  // namespace platform
