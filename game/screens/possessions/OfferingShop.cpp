/*
 * Finds the shop to buy a thing from by running one search over the regular and the magic shop.
 * The two lookups differ only in the test they hand it.
 */
#include "game/screens/possessions/OfferingShop.h"

#include <algorithm>

#include "game/events/items/ItemInfo.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/pets/Pet.h"

namespace project {

namespace {

template <class Offers>
std::shared_ptr<Shop> FirstOffering(Offers offers) {
  const auto manager = GameManagers::Find<ShopsManager>();
  if (!manager) return nullptr;
  const auto regular = manager->RegularShop();
  if (regular && offers(*regular)) return regular;
  const auto magic = manager->MagicShop();
  if (magic && offers(*magic)) return magic;
  // Reached when neither offer holds the thing; null when there is no regular shop, even if a
  // magic one exists.
  return regular;
}

}  // namespace

std::shared_ptr<Shop> OfferingShop::Of(const ItemInfo& itemInfo) {
  return FirstOffering([&itemInfo](const Shop& shop) {
    const auto& ids = shop.CurrentItemIds();
    return std::find(ids.begin(), ids.end(), itemInfo.Id()) != ids.end();
  });
}

std::shared_ptr<Shop> OfferingShop::Of(const Pet& pet) {
  return FirstOffering([&pet](const Shop& shop) {
    const auto& pets = shop.CurrentPets();
    // Pets match by address, so an equal copy would not count; items above match by id.
    return std::any_of(pets.begin(), pets.end(), [&pet](const auto& offered) { return offered.get() == &pet; });
  });
}

}  // namespace project
