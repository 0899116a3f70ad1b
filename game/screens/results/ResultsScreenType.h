#pragma once

#include <cstdint>

namespace project {

// The panels of the results screen.
enum class ResultsScreenType : std::int32_t {
  Title = 0,
  StatisticsList = 1,
};

}  // namespace project
