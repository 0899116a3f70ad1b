#pragma once

#include <string>

#include "framework/services/analytics/IAnalyticsEventHandlerBase.h"

namespace core {

// Base of the event objects: each is made with its data, sent once by AutoLog and dropped.
class AnalyticsEventHandlerBase : public IAnalyticsEventHandlerBase {
 public:
  // The class's full name in square brackets.
  virtual std::string ToString() const;
  void AutoLog() override { InnerAutoLog(); }

 protected:
  virtual void InnerAutoLog() = 0;
};

}  // namespace core
