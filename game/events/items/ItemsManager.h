#pragma once

#include <memory>
#include <string>

#include "framework/entities/lists/EntitiesListController.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemInfosListComponent.h"

namespace project {

class GameEvent;

// The item catalog.
class ItemsManager final : public core::EntitiesListController<ItemInfo, ItemInfosListComponent> {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ItemsManager;
  ItemsManager() = default;
  explicit ItemsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return ItemInfo::Alias; }
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // The id of the event that sells an item; empty without a list.
  std::string SellEventId() const { return entitiesListComponent ? entitiesListComponent->sellEventId : std::string(); }
  // The game's event of that id, which a player's sale launches with the item as its target.
  std::shared_ptr<GameEvent> SellEvent() const;
};

}  // namespace project
