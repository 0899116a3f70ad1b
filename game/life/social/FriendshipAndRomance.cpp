/*
 * Fetches both stats once, in SetEntity, and forwards to them afterwards, treating a missing one
 * as zero. A stat put on the entity later goes unnoticed until SetEntity runs again.
 */
#include "game/life/social/FriendshipAndRomance.h"

#include "framework/entities/core/Entity.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/social/RomanceStat.h"

namespace project {

void FriendshipAndRomance::SetEntity(const core::EntityPtr& entity) {
  EntityController::SetEntity(entity);
  friendshipStat = entity->Get<FriendshipStat>();
  romanceStat = entity->Get<RomanceStat>();
}

float FriendshipAndRomance::Friendship() const { return friendshipStat ? friendshipStat->Current() : 0.0f; }

float FriendshipAndRomance::FriendshipMax() const { return friendshipStat ? friendshipStat->Max() : 0.0f; }

float FriendshipAndRomance::Romance() const { return romanceStat ? romanceStat->Current() : 0.0f; }

float FriendshipAndRomance::RomanceMax() const { return romanceStat ? romanceStat->Max() : 0.0f; }

void FriendshipAndRomance::AddToFriendship(std::int32_t value) {
  // Adds to Base, not Current, so that any difference between the two is not folded into the base.
  // A base of 10 with -3 passes 7 to SetBase; no limit is applied here.
  if (friendshipStat) friendshipStat->SetBase(friendshipStat->Base() + static_cast<float>(value));
}

void FriendshipAndRomance::AddToRomance(std::int32_t value) {
  if (romanceStat) romanceStat->SetBase(romanceStat->Base() + static_cast<float>(value));
}

}  // namespace project
