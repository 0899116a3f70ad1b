/*
 * Registers the purchase types with the type registry and the purchase builders with the builder
 * kinds.
 */
#include "framework/services/purchases/PurchaseTypes.h"

#include "framework/services/purchases/CostComponentBuilder.h"
#include "framework/services/purchases/InGamePurchaseController.h"
#include "framework/services/purchases/PurchaseReferenceComponentBuilder.h"
#include "framework/services/purchases/PurchaseStatusComponent.h"
#include "framework/services/purchases/StandardPurchaseStrategy.h"

namespace core {

void RegisterPurchaseTypes(TypeRegistry& registry) {
  registry.Add<CostComponent>();
  registry.Add<PurchaseStatusComponent>();
  registry.Add<PurchaseReferenceComponent>();
  registry.Add<StandardPurchaseStrategy>();
  registry.Add<InGamePurchaseController>();
}

// The cost and reference components, which have JSON fields, get builders; the status component
// has none, as InGamePurchaseController::SetEntity adds it when missing.
void RegisterPurchaseBuilders(ComponentBuilderKinds& kinds) {
  kinds.Add<CostComponentBuilder>();
  kinds.Add<PurchaseReferenceComponentBuilder>();
}

}  // namespace core
