/*
 * Labels a report asset with its runtime class, so derived configs get their own name without
 * overriding ToString.
 */
#include "framework/services/analytics/AnalyticsEventHandlerBaseConfig.h"

#include "platform/core/TypeName.h"

namespace core {

std::string AnalyticsEventHandlerBaseConfig::ToString() const { return "[" + platform::TypeName(typeid(*this)) + "]"; }

}  // namespace core
