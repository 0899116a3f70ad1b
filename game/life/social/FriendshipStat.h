/*
 * Declares the float stat that FriendshipAndRomance reads as friendship.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class FriendshipStat final : public core::FloatStatOf<FriendshipStat, core::TypeAlias::FriendshipStat> {};

}  // namespace project
