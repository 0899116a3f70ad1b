#pragma once

#include <string_view>

namespace project {

// Why a job ends in retirement: out of job age, by the player's choice, or for want of the year's costs.
enum class RetireType {
  Age = 0,
  Manual = 1,
  NoResources = 2,
};

// "Age", "Manual", "NoResources"; empty for a value outside the three.
constexpr std::string_view RetireTypeName(RetireType type) {
  switch (type) {
    case RetireType::Age: return "Age";
    case RetireType::Manual: return "Manual";
    case RetireType::NoResources: return "NoResources";
  }
  return {};
}

}  // namespace project
