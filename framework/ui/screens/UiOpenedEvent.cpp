/*
 * Builds and sends the analytics record of an opened screen, asking the installed source for the
 * age group at the moment of logging.
 */
#include "framework/ui/screens/UiOpenedEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "platform/analytics/Analytics.h"

namespace core {

namespace {

UiOpenedEvent::AgeGroupSource& Source() {
  static UiOpenedEvent::AgeGroupSource source;
  return source;
}

}  // namespace

void UiOpenedEvent::SetAgeGroupSource(AgeGroupSource source) { Source() = std::move(source); }

void UiOpenedEvent::InnerAutoLog() {
  // Calling an empty std::function would throw, so without a source the group is empty.
  const std::string ageGroup = Source() ? Source()() : std::string();
  platform::Analytics::NewDesignEvent(AnalyticsUtility::ToDesignEvent(UiOpened, UiName, ageGroup));
}

}  // namespace core
