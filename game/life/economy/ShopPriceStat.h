#pragma once

#include "framework/services/stats/IntStat.h"

namespace project {

// What a shop charges for an item kind or a pet.
class ShopPriceStat final : public core::IntStatOf<ShopPriceStat, core::TypeAlias::ShopPriceStat> {};

}  // namespace project
