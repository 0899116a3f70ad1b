#pragma once

#include <cstdint>

namespace project {

// Which of the possessions screen's panels shows: the title with its buttons, the inventory or a shop.
enum class PossessionsPanelType : std::int32_t {
  None = 0,
  Title = 1,
  Inventory = 2,
  Shop = 3,
};

}  // namespace project
