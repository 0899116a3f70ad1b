/*
 * Gives purchase strategies a preview of their item. SetEntity finds the reference component,
 * Initialize creates an entity from its blueprint in AppTemp, and the name, description and
 * picture are read from that entity on each call. Before Initialize and after Disable these
 * methods return nothing.
 */
#include "framework/services/purchases/PurchaseLogic.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/services/purchases/PurchaseReferenceComponent.h"

namespace core {

void PurchaseLogic::SetEntity(const EntityPtr& entity) {
  EntityLogic::SetEntity(entity);
  purchaseReferenceComponent = entity ? entity->GetShared<PurchaseReferenceComponent>() : nullptr;
}

void PurchaseLogic::Initialize() {
  EntityLogic::Initialize();
  // Without a reference no preview is built, and the methods that read it return nothing.
  if (!purchaseReferenceComponent) return;
  tempPurchaseEntity = DimensionsUtility::GetDimension(DimensionName::AppTemp)->CreateEntity(purchaseReferenceComponent->purchaseReference);
}

void PurchaseLogic::Disable() {
  // Makes a repeated Disable, or one without a preview, do nothing.
  if (!tempPurchaseEntity) return;
  tempPurchaseEntity->Disable();
  // Dropping the pointer keeps the texts and picture from being read from a disabled entity.
  tempPurchaseEntity = nullptr;
}

const std::string& PurchaseLogic::PurchasableItemId() const {
  // The method returns a reference, so the empty fallback has to outlive the call.
  static const std::string none;
  return purchaseReferenceComponent ? purchaseReferenceComponent->purchaseReference : none;
}

std::optional<std::string> PurchaseLogic::Name() const {
  const auto name = tempPurchaseEntity ? tempPurchaseEntity->GetShared<NameComponent>() : nullptr;
  if (!name) return std::nullopt;
  return name->Name();
}

std::optional<std::string> PurchaseLogic::Description(const Tokens& tokens) const {
  const auto description = tempPurchaseEntity ? tempPurchaseEntity->GetShared<DescriptionComponent>() : nullptr;
  if (!description) return std::nullopt;
  return description->Description(tokens);
}

std::shared_ptr<const platform::Picture> PurchaseLogic::Picture() const {
  const auto picture = tempPurchaseEntity ? tempPurchaseEntity->GetShared<PictureComponent>() : nullptr;
  return picture ? picture->picture : nullptr;
}

}  // namespace core
