/*
 * A whole-number stat under its own alias; IntStatOf supplies the behaviour.
 */
#pragma once

#include "framework/services/stats/IntStat.h"

namespace project {

class ActionPointsStat final : public core::IntStatOf<ActionPointsStat, core::TypeAlias::ActionPointsStat> {};

}  // namespace project
