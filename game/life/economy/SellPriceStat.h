#pragma once

#include "framework/services/stats/IntStat.h"

namespace project {

// What selling an item kind or a pet pays; without it the thing cannot be sold.
class SellPriceStat final : public core::IntStatOf<SellPriceStat, core::TypeAlias::SellPriceStat> {};

}  // namespace project
