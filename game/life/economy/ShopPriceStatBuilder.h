/*
 * Lets a blueprint carry a ShopPriceStat, built by the base template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/economy/ShopPriceStat.h"

namespace project {

class ShopPriceStatBuilder final : public core::ComponentBuilderOf<ShopPriceStat> {};

}  // namespace project
