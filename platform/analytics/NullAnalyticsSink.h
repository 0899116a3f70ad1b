#pragma once

#include "platform/analytics/IAnalyticsSink.h"

namespace platform {

// A run with analytics turned off.
class NullAnalyticsSink final : public IAnalyticsSink {
 public:
  void Send(const DesignEvent&) override {}
};

}  // namespace platform
