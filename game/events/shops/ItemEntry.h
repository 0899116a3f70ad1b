#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// An item-catalog id a shop may stock, and its weight in the yearly draw.
class ItemEntry final : public platform::JsonFields {
 public:
  std::string itemId;
  std::int32_t probabilityWeight = 1;
  std::string ToString() const { return itemId; }
  bool operator==(const ItemEntry& other) const { return itemId == other.itemId && probabilityWeight == other.probabilityWeight; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("itemId", itemId);
    visitor.Field("probabilityWeight", probabilityWeight);
  }
};

}  // namespace project
