/*
 * A whole-number stat under its own alias; IntStatOf supplies the behaviour.
 */
#pragma once

#include "framework/services/stats/IntStat.h"

namespace project {

class MoneyStat final : public core::IntStatOf<MoneyStat, core::TypeAlias::MoneyStat> {};

}  // namespace project
