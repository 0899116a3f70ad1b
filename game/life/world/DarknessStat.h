/*
 * Defines a float stat bound to its own type alias, DarknessStat.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class DarknessStat final : public core::FloatStatOf<DarknessStat, core::TypeAlias::DarknessStat> {};

}  // namespace project
