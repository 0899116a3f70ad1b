/*
 * Brings a purchased item into the Game dimension as a copy of the preview entity that
 * PurchaseLogic::Initialize built, so that must run first.
 */
#include "framework/services/purchases/StandardPurchaseStrategy.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/purchases/IPurchasableItem.h"
#include "platform/core/Exceptions.h"

namespace core {

void StandardPurchaseStrategy::OnApply() {
  if (!tempPurchaseEntity) throw platform::InvalidOperationException(ToString() + " has no item to apply: it was not initialized");
  const EntityPtr copy = DimensionsUtility::GetDimension(DimensionName::Game)->CopyWithNewGuid(*tempPurchaseEntity);
  const MainControllerPtr main = EntityBindingsUtility::MainController(*copy);
  // A copy without a main controller stays in the game, but is neither initialized nor told here.
  if (!main) return;
  // Initialization comes first, so the item hears of its purchase in an initialized state.
  main->Initialize();
  if (const auto item = std::dynamic_pointer_cast<IPurchasableItem>(main)) {
    item->OnApply();
    return;
  }
  const auto items = EntityBindingsUtility::GetControllersExceptMain<IPurchasableItem>(*copy);
  // With several purchasable controllers, only the first is told.
  if (items && !items->empty()) items->front()->OnApply();
}

}  // namespace core
