#pragma once

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace project {

// The magic world became discovered: MagicWorldDiscovered:<age group>.
class MagicWorldDiscoveredEvent final : public core::AnalyticsEventHandlerBase {
 protected:
  void InnerAutoLog() override;
};

}  // namespace project
