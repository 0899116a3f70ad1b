#pragma once

#include <memory>

#include "game/events/households/Household.h"
#include "game/events/households/HouseholdVariant.h"

namespace project {

// One variant of one household, as its card and its details panel show it. The list makes a new one
// per variant at each show, and the stack tells its entries apart by identity, so a details panel
// closes exactly the entry its card opened. The variant lives in the household's settings, which it
// keeps alive through the household.
struct HouseholdVariantInfo {
  std::shared_ptr<Household> household;
  std::shared_ptr<const HouseholdVariant> variant;

  // The variant at the index of the household's list.
  static std::shared_ptr<HouseholdVariantInfo> Of(const std::shared_ptr<Household>& household, std::size_t index) {
    return std::make_shared<HouseholdVariantInfo>(
        HouseholdVariantInfo{household, std::shared_ptr<const HouseholdVariant>(household, &household->Variants()[index])});
  }
};

}  // namespace project
