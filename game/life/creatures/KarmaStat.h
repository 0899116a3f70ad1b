/*
 * A float stat under its own alias, with FloatStatOf supplying the behaviour.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class KarmaStat final : public core::FloatStatOf<KarmaStat, core::TypeAlias::KarmaStat> {};

}  // namespace project
