/*
 * Picks the picture for an age in one pass, so the entries need no particular order.
 */
#include "game/life/races/AvatarsComponent.h"

namespace project {

std::shared_ptr<const platform::Picture> AvatarsComponent::GetAvatar(int age) const {
  const AvatarAndAge* youngestFitting = nullptr;
  const AvatarAndAge* oldest = nullptr;
  for (const AvatarAndAge& entry : avatarAndAges) {
    // With maxAges 40, 12 and 70, age 30 takes 40, age 12 takes 12 and age 80 falls back to 70.
    if (entry.maxAge >= age && (!youngestFitting || entry.maxAge < youngestFitting->maxAge)) youngestFitting = &entry;
    if (!oldest || entry.maxAge > oldest->maxAge) oldest = &entry;
  }
  if (youngestFitting) return youngestFitting->avatar;
  return oldest ? oldest->avatar : nullptr;
}

}  // namespace project
