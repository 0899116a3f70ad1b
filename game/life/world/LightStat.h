/*
 * Defines a float stat bound to its own type alias, LightStat.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class LightStat final : public core::FloatStatOf<LightStat, core::TypeAlias::LightStat> {};

}  // namespace project
