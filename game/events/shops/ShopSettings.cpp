/*
 * Reports minimums above maximums and negative weights. Equal bounds and a weight of 0 pass. Shop
 * draws nothing from an inverted range, so such data shows up in the game as an empty stock.
 */
#include "game/events/shops/ShopSettings.h"

namespace project {

void ShopSettings::CheckData(std::vector<std::string>& problems) const {
  if (minNumberOfItems > maxNumberOfItems) problems.push_back("minNumberOfItems above maxNumberOfItems");
  if (minNumberOfPets > maxNumberOfPets) problems.push_back("minNumberOfPets above maxNumberOfPets");
  for (const ItemEntry& entry : availableItemEntries)
    if (entry.probabilityWeight < 0) problems.push_back("the weight of " + entry.itemId + " is below 0");
  for (const PetEntry& entry : availablePetEntries)
    if (entry.probabilityWeight < 0) problems.push_back("the weight of " + entry.petId + " is below 0");
}

}  // namespace project
