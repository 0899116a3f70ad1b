#pragma once

#include "framework/services/purchases/PurchaseLogic.h"

namespace core {

// Applies a purchase by copying the temporary item into the game, initializing the copy and telling
// it that it has been applied.
class StandardPurchaseStrategy final : public PurchaseLogic {
 public:
  static constexpr TypeAlias Alias = TypeAlias::StandardPurchaseStrategy;
  StandardPurchaseStrategy() = default;
  explicit StandardPurchaseStrategy(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  std::shared_ptr<EntityLogic> Instantiate() const override { return std::make_shared<StandardPurchaseStrategy>(*this); }
  // The copy's main controller when it is a purchasable item, else its first further controller
  // that is one; an item without either stays in the game, initialized.
  void OnApply() override;
};

}  // namespace core
