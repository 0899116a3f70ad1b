/*
 * Makes the shop types known in two steps: controllers and components go into the type registry,
 * blueprint builders into the builder kinds.
 */
#include "game/events/shops/ShopsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopSettings.h"
#include "game/events/shops/ShopSettingsBuilder.h"
#include "game/events/shops/ShopStatusComponent.h"
#include "game/events/shops/ShopsManager.h"
#include "game/events/shops/ShopsManagerSettings.h"
#include "game/events/shops/ShopsManagerSettingsBuilder.h"

namespace project {

void RegisterShopsTypes(core::TypeRegistry& registry) {
  registry.Add<ShopsManager>();
  registry.Add<Shop>();
  registry.Add<ShopsManagerSettings>();
  registry.Add<ShopSettings>();
  registry.Add<ShopStatusComponent>();
}

// The status component has no builder here, because Shop::SetEntity adds it to an entity that
// lacks it.
void RegisterShopsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<ShopsManagerSettingsBuilder>();
  kinds.Add<ShopSettingsBuilder>();
}

}  // namespace project
