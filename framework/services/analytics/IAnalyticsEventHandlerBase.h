#pragma once

namespace core {

// A report to the analytics service that sends itself.
class IAnalyticsEventHandlerBase {
 public:
  virtual ~IAnalyticsEventHandlerBase() = default;
  virtual void AutoLog() = 0;
};

}  // namespace core
