/*
 * Declares the float stat that FriendshipAndRomance reads as romance.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class RomanceStat final : public core::FloatStatOf<RomanceStat, core::TypeAlias::RomanceStat> {};

}  // namespace project
