/*
 * Labels an event object with its runtime class: typeid on a polymorphic object gives the derived
 * class, not this base.
 */
#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

#include "platform/core/TypeName.h"

namespace core {

std::string AnalyticsEventHandlerBase::ToString() const { return "[" + platform::TypeName(typeid(*this)) + "]"; }

}  // namespace core
