/*
 * Lets a blueprint carry a SellPriceStat, built by the base template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/economy/SellPriceStat.h"

namespace project {

class SellPriceStatBuilder final : public core::ComponentBuilderOf<SellPriceStat> {};

}  // namespace project
