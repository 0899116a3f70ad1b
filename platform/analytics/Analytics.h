#pragma once

#include <memory>
#include <string>

#include "platform/analytics/DesignEvent.h"
#include "platform/analytics/IAnalyticsSink.h"

namespace platform {

// The program's one way to the analytics service: design events by identifier, with a value or with
// named fields, and the first custom dimension, which every later event carries. The executable
// installs a FileAnalyticsSink (or a NullAnalyticsSink when analytics are off), tests a
// RecordingAnalyticsSink; while none is installed events are dropped.
class Analytics {
 public:
  // Null removes the sink; the custom dimension is kept.
  static void Use(std::shared_ptr<IAnalyticsSink> sink);

  static void NewDesignEvent(const std::string& eventId);
  static void NewDesignEvent(const std::string& eventId, float value);
  static void NewDesignEvent(const std::string& eventId, const std::map<std::string, float>& fields);

  static void SetCustomDimension01(const std::string& dimension);
  static const std::string& CustomDimension01();

 private:
  static void Send(DesignEvent designEvent);
};

}  // namespace platform
