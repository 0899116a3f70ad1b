/*
 * Adds the economy's types and blueprint builders to the two registries passed in. The stats and
 * MoneyComponent are in both lists, as types and through their builders. The controllers,
 * ReservedExpanses among them, are added only as types, because they are put on entities by code
 * rather than by a builder listed here.
 */
#include "game/life/economy/EconomyTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/ActionPointsStatBuilder.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyComponent.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/economy/MoneyStatBuilder.h"
#include "game/life/economy/MoneyStatusComponentBuilder.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/economy/SellPriceStat.h"
#include "game/life/economy/SellPriceStatBuilder.h"
#include "game/life/economy/ShopPriceStat.h"
#include "game/life/economy/ShopPriceStatBuilder.h"

namespace project {

void RegisterEconomyTypes(core::TypeRegistry& registry) {
  registry.Add<ActionPointsStat>();
  registry.Add<MoneyStat>();
  registry.Add<MoneyComponent>();
  registry.Add<MoneyController>();
  registry.Add<HeroActionPointsController>();
  registry.Add<ReservedExpanses>();
  registry.Add<ShopPriceStat>();
  registry.Add<SellPriceStat>();
}

void RegisterEconomyBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<ActionPointsStatBuilder>();
  kinds.Add<MoneyStatBuilder>();
  // The component behind this builder is MoneyComponent, the same type that is added to the type
  // registry above.
  kinds.Add<MoneyStatusComponentBuilder>();
  kinds.Add<ShopPriceStatBuilder>();
  kinds.Add<SellPriceStatBuilder>();
}

}  // namespace project
