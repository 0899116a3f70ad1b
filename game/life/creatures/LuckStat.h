/*
 * A whole-number stat under its own alias; IntStatOf supplies the behaviour.
 */
#pragma once

#include "framework/services/stats/IntStat.h"

namespace project {

class LuckStat final : public core::IntStatOf<LuckStat, core::TypeAlias::LuckStat> {};

}  // namespace project
