/*
 * A float stat whose behaviour comes entirely from FloatStatOf, under its own alias.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class IntelligenceStat final : public core::FloatStatOf<IntelligenceStat, core::TypeAlias::IntelligenceStat> {};

}  // namespace project
