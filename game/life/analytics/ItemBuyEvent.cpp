/*
 * Sends one design event without a value, naming the item and the age group the hero has when the
 * event is logged.
 */
#include "game/life/analytics/ItemBuyEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

void ItemBuyEvent::InnerAutoLog() {
  platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent("ItemBuy", itemName, HeroAnalytics::AgeGroup()));
}

}  // namespace project
