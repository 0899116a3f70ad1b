#pragma once

#include <cstdint>

namespace project {

// Why the hero's status is reported.
enum class HeroStatusEventContext : std::int32_t {
  NewYearStart = 0,
  Death = 1,
};

}  // namespace project
