/*
 * Joins the components of a purchase entity with the strategy that presents and applies its item.
 * SetEntity collects the components, then PrimeInitialization picks the strategy, which Apply
 * requires and the texts and picture fall back on. The bought and applied flags live in the status
 * component, and their setters store a change and announce it. Apply checks both flags before it
 * lets the strategy act.
 */
#include "framework/services/purchases/InGamePurchaseController.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/services/purchases/CostComponent.h"
#include "framework/services/purchases/PurchaseLogic.h"
#include "framework/services/purchases/PurchaseReferenceComponent.h"
#include "framework/services/purchases/PurchaseStatusComponent.h"
#include "framework/services/purchases/StandardPurchaseStrategy.h"
#include "platform/core/Log.h"

namespace core {

void InGamePurchaseController::SetEntity(const EntityPtr& entity) {
  MainController::SetEntity(entity);
  purchaseReferenceComponent = entity->GetShared<PurchaseReferenceComponent>();
  costComponent = entity->GetShared<CostComponent>();
  // The status is the one component created when missing, so the flag methods use it without a
  // null check. The others may stay null, and a null cost means a free purchase.
  purchaseStatusComponent = entity->GetOrAdd<PurchaseStatusComponent>();
  nameComponent = entity->GetShared<NameComponent>();
  descriptionComponent = entity->GetShared<DescriptionComponent>();
  pictureComponent = entity->GetShared<PictureComponent>();
}

void InGamePurchaseController::Disable() {
  MainController::Disable();
  DestroyEntity();
}

void InGamePurchaseController::PrimeInitialization() {
  MainController::PrimeInitialization();
  // A custom strategy needs both a reference component and an asset it can resolve; lacking
  // either, the standard strategy is used.
  const auto asset = purchaseReferenceComponent ? purchaseReferenceComponent->PurchaseLogicAsset() : nullptr;
  if (asset)
    purchaseStrategy = EntityBindingsUtility::CreateController<PurchaseLogic>(*e, *asset);
  else
    purchaseStrategy = EntityBindingsUtility::CreateController<StandardPurchaseStrategy>(*e);
}

std::int32_t InGamePurchaseController::Cost() const { return costComponent ? costComponent->cost : 0; }

std::optional<std::string> InGamePurchaseController::PurchaseId() const { return e->BlueprintId(); }

bool InGamePurchaseController::Purchased() const { return purchaseStatusComponent->purchased; }

void InGamePurchaseController::SetPurchased(bool value) {
  // Setting the value it already has publishes nothing, so repeated calls send no extra messages.
  if (purchaseStatusComponent->purchased == value) return;
  purchaseStatusComponent->purchased = value;
  PublishStatusChanged();
}

bool InGamePurchaseController::Applied() const { return purchaseStatusComponent->applied; }

void InGamePurchaseController::SetApplied(bool value) {
  if (purchaseStatusComponent->applied == value) return;
  purchaseStatusComponent->applied = value;
  PublishStatusChanged();
}

void InGamePurchaseController::PublishStatusChanged() { EcsReactiveExtensions::PublishChanged(purchaseStatusComponent, *e); }

std::optional<std::string> InGamePurchaseController::Name() const {
  if (nameComponent) {
    std::string own = nameComponent->Name();
    // An empty own text counts as missing and falls through to the strategy; before a strategy
    // exists the result is nullopt.
    if (!own.empty()) return own;
  }
  return purchaseStrategy ? purchaseStrategy->Name() : std::nullopt;
}

std::optional<std::string> InGamePurchaseController::Description(const Tokens& tokens) const {
  if (descriptionComponent) {
    std::string own = descriptionComponent->Description(tokens);
    if (!own.empty()) return own;
  }
  return purchaseStrategy ? purchaseStrategy->Description(tokens) : std::nullopt;
}

std::shared_ptr<const platform::Picture> InGamePurchaseController::Icon() const {
  // Unlike the texts, an existing picture component decides the result even when its picture is
  // null.
  if (pictureComponent) return pictureComponent->picture;
  return purchaseStrategy ? purchaseStrategy->Picture() : nullptr;
}

std::shared_ptr<Entity> InGamePurchaseController::TempPurchasableEntity() const {
  return purchaseStrategy ? purchaseStrategy->GetTempPurchasableEntity() : nullptr;
}

void InGamePurchaseController::Apply() {
  // Having a cost component is what demands a purchase first: with a cost of 0 the item must still
  // be marked purchased, while without the component this check passes.
  if (!Purchased() && costComponent) {
    platform::Log::Error(fmt::format("{} не приобретен, нельзя применить", ToString()));
    return;
  }
  if (Applied()) {
    platform::Log::Error(fmt::format("{} уже применен, нельзя применить повторно", ToString()));
    return;
  }
  // The strategy is created in PrimeInitialization, so applying earlier throws here, before the
  // applied flag is touched.
  if (!purchaseStrategy) throw platform::InvalidOperationException(ToString() + " is not initialized: it has no purchase strategy");
  purchaseStrategy->OnApply();
  // Set only after OnApply returns: if the strategy throws, the purchase stays unapplied and Apply
  // can be called again.
  SetApplied(true);
}

}  // namespace core
