/*
 * Announces the catalog once its base initialization is done, and filters its sets by asking each
 * one through Avatars::IsOfferedTo. When no set fits, the result is an empty list.
 */
#include "game/life/races/AvatarsManager.h"

namespace project {

void AvatarsManager::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<AvatarsManager>(shared_from_this()));
}

std::vector<std::shared_ptr<Avatars>> AvatarsManager::GetAvatars(const std::string& raceId, Gender genders) const {
  std::vector<std::shared_ptr<Avatars>> offered;
  for (const auto& avatars : Elements())
    if (avatars->IsOfferedTo(raceId, genders)) offered.push_back(avatars);
  return offered;
}

}  // namespace project
