#pragma once

#include <string>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace project {

// An item bought in a shop (after paying, before it goes into the inventory): ItemBuy:<item id>:<age group>.
class ItemBuyEvent final : public core::AnalyticsEventHandlerBase {
 public:
  explicit ItemBuyEvent(std::string itemName) : itemName(std::move(itemName)) {}

 protected:
  void InnerAutoLog() override;

 private:
  std::string itemName;
};

}  // namespace project
