#pragma once

#include <cstdint>

namespace project {

// Saved as one byte. None until the pet has an owner.
enum class PetUpkeepStatus : std::uint8_t {
  None = 0,
  OnUpkeep = 1,
  GoingToDie = 2,
};

}  // namespace project
