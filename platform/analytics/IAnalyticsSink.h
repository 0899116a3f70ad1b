#pragma once

#include "platform/analytics/DesignEvent.h"

namespace platform {

// Where design events go: a file, a test's record, or nowhere.
class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  virtual void Send(const DesignEvent& designEvent) = 0;
};

}  // namespace platform
