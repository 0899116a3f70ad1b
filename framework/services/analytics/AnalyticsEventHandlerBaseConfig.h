#pragma once

#include <string>

#include "framework/services/analytics/IAnalyticsEventHandlerBase.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// Base of analytics reports kept as designer data assets.
class AnalyticsEventHandlerBaseConfig : public platform::DataAsset, public IAnalyticsEventHandlerBase {
 public:
  // The class's full name in square brackets.
  virtual std::string ToString() const;
};

}  // namespace core
