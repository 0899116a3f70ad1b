/*
 * Adds the target's current romance and friendship and tests the sum against an inclusive range.
 */
#include "game/events/restrictions/prerequisites/RomanceAndFriendshipPrerequisite.h"

#include "game/life/social/FriendshipStat.h"
#include "game/life/social/RomanceStat.h"

namespace project {

bool RomanceAndFriendshipPrerequisite::IsAcceptable(core::Entity& target) {
  const auto romance = target.Get<RomanceStat>();
  const auto friendship = target.Get<FriendshipStat>();
  // A missing stat fails outright and is not counted as zero, even if the range includes zero.
  if (!romance || !friendship) return false;
  const float sum = romance->Current() + friendship->Current();
  return static_cast<float>(min) <= sum && sum <= static_cast<float>(max);
}

}  // namespace project
