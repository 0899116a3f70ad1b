/*
 * Finds the purchase logic, preferring an object set directly over the asset id.
 */
#include "framework/services/purchases/PurchaseReferenceComponent.h"

#include "framework/services/assets/AssetSystem.h"
#include "framework/services/purchases/PurchaseLogic.h"

namespace core {

std::shared_ptr<PurchaseLogic> PurchaseReferenceComponent::PurchaseLogicAsset() const {
  if (purchaseLogicAsset) return purchaseLogicAsset;
  // Null here makes InGamePurchaseController use the standard strategy.
  if (purchaseLogic.empty() || !AssetSystem::Instance()) return nullptr;
  return AssetSystem::GetObject<PurchaseLogic>(purchaseLogic);
}

}  // namespace core
