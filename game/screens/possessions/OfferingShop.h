#pragma once

#include <memory>

namespace project {

class ItemInfo;
class Pet;
class Shop;

// The shop whose current offer holds the thing: the regular shop when its offer does, else the magic
// shop when its offer does, else the regular shop. A purchase goes through that shop, so it leaves the
// offer it came from. Nothing without a shops manager.
class OfferingShop {
 public:
  static std::shared_ptr<Shop> Of(const ItemInfo& itemInfo);
  static std::shared_ptr<Shop> Of(const Pet& pet);
};

}  // namespace project
