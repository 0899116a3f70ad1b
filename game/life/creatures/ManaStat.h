/*
 * A float stat under its own alias, with behaviour taken from FloatStatOf.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class ManaStat final : public core::FloatStatOf<ManaStat, core::TypeAlias::ManaStat> {};

}  // namespace project
