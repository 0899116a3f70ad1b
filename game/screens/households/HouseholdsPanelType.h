#pragma once

#include <cstdint>

namespace project {

// The panels of the households screen: the four households, or one household's variants.
enum class HouseholdsPanelType : std::int32_t {
  Title = 0,
  List = 1,
};

}  // namespace project
