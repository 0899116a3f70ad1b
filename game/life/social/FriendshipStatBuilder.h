/*
 * Binds the generic component builder to FriendshipStat, adding no behaviour itself.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/social/FriendshipStat.h"

namespace project {

class FriendshipStatBuilder final : public core::ComponentBuilderOf<FriendshipStat> {};

}  // namespace project
