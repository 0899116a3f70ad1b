/*
 * Pairs each of the two stock lists with the range its yearly count is drawn from, and names the
 * values for JSON. Shop reads them when a turn starts.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/shops/ItemEntry.h"
#include "game/events/shops/PetEntry.h"
#include "platform/core/JsonFields.h"

namespace project {

// What a shop may stock each year and how much of it; designer data of a shop blueprint.
class ShopSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ShopSettings;
  static constexpr bool ReadOnly = true;

  ShopSettings() = default;
  explicit ShopSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void CheckData(std::vector<std::string>& problems) const;

  // A weight matters only when fewer entries are drawn than the list holds.
  std::vector<ItemEntry> availableItemEntries;
  std::int32_t minNumberOfItems = 0;
  // The maximum itself can be drawn: 1 and 3 allow three items. With both bounds left at 0 the
  // count is 0.
  std::int32_t maxNumberOfItems = 0;
  std::vector<PetEntry> availablePetEntries;
  std::int32_t minNumberOfPets = 0;
  std::int32_t maxNumberOfPets = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    // These names are the keys in the data, so renaming one cuts it off from existing blueprints.
    visitor.Field("availableItemEntries", availableItemEntries);
    visitor.Field("minNumberOfItems", minNumberOfItems);
    visitor.Field("maxNumberOfItems", maxNumberOfItems);
    visitor.Field("availablePetEntries", availablePetEntries);
    visitor.Field("minNumberOfPets", minNumberOfPets);
    visitor.Field("maxNumberOfPets", maxNumberOfPets);
  }
};

}  // namespace project
