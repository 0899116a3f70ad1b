#pragma once

#include <cstdint>

namespace project {

// The windows of the career and finance screen, one open at a time.
enum class FinanceWindowType : std::int32_t {
  None = 0,
  Title = 1,
  JobCurrent = 2,
  JobFindList = 3,
};

}  // namespace project
