#include "game/events/items/ItemsManager.h"

namespace project {

void ItemsManager::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<ItemsManager>(shared_from_this()));
}

}  // namespace project
