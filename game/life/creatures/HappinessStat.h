/*
 * Gives happiness its own float stat type, adding no behaviour.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class HappinessStat final : public core::FloatStatOf<HappinessStat, core::TypeAlias::HappinessStat> {};

}  // namespace project
