#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/items/EquipmentType.h"
#include "platform/core/JsonFields.h"

namespace project {

// What an item kind does while held and while equipped; designer data of a catalog entry.
class ItemSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ItemSettings;
  static constexpr bool ReadOnly = true;

  ItemSettings() = default;
  explicit ItemSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  bool hasPassiveBuffs = false;
  // On the owner while the item is in the inventory.
  std::vector<std::string> passiveBuffIds;
  EquipmentType equipmentType = EquipmentType::None;
  // On the owner while the item is equipped.
  std::vector<std::string> equipmentBuffIds;
  // The item's interaction events.
  std::vector<std::string> gameEventIds;
  bool isIngredient = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("hasPassiveBuffs", hasPassiveBuffs);
    visitor.Field("passiveBuffIds", passiveBuffIds);
    visitor.Field("equipmentType", equipmentType);
    visitor.Field("equipmentBuffIds", equipmentBuffIds);
    visitor.Field("gameEventIds", gameEventIds);
    visitor.Field("isIngredient", isIngredient);
  }
};

}  // namespace project
