/*
 * Announces the item catalog once it is set up, and turns its configured sell event id into the
 * event itself.
 */
#include "game/events/items/ItemsManager.h"

#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"

namespace project {

void ItemsManager::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<ItemsManager>(shared_from_this()));
}

std::shared_ptr<GameEvent> ItemsManager::SellEvent() const {
  // Looked up at each call and not cached; null without an events manager.
  const auto events = GameManagers::Find<GameEventsManager>();
  return events ? events->GetElementById(SellEventId()) : nullptr;
}

}  // namespace project
