/*
 * Completes the list controller's initialization before publishing the manager to subscribers.
 */
#include "game/life/skills/SkillsManager.h"

namespace project {

void SkillsManager::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<SkillsManager>(shared_from_this()));
}

}  // namespace project
