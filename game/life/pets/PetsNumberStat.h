#pragma once

#include "framework/services/stats/IntStat.h"

namespace project {

// Its base is how many living pets the hero may have.
class PetsNumberStat final : public core::IntStatOf<PetsNumberStat, core::TypeAlias::PetsNumberStat> {};

}  // namespace project
