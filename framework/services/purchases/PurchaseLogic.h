#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/entities/controllers/EntityLogic.h"
#include "framework/services/purchases/IPurchaseStrategy.h"

namespace core {

class PurchaseReferenceComponent;

// The base of purchase strategies. It shows the item before it exists in the game through a
// temporary copy built in the application's temporary dimension when the purchase initializes.
class PurchaseLogic : public EntityLogic, public IPurchaseStrategy {
 public:
  // Stores the entity and its purchase reference.
  void SetEntity(const EntityPtr& entity) override;
  // Builds the temporary item from the referenced blueprint in AppTemp.
  void Initialize() override;
  // Disables the temporary item and forgets it.
  void Disable() override;

  const std::string& PurchasableItemId() const override;
  // The temporary item's texts and picture; nothing without it or without the component.
  std::optional<std::string> Name() const override;
  std::optional<std::string> Description(const Tokens& tokens) const override;
  std::shared_ptr<const platform::Picture> Picture() const override;
  std::shared_ptr<Entity> GetTempPurchasableEntity() override { return tempPurchaseEntity; }
  void OnMoneySpend() override {}
  void OnRevert() override {}

 protected:
  std::shared_ptr<PurchaseReferenceComponent> purchaseReferenceComponent;
  std::shared_ptr<Entity> tempPurchaseEntity;
};

}  // namespace core
