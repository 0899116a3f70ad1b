#pragma once

// The dimension the save and load benchmarks and their cereal yardsticks share: entities with ten
// components each.
namespace bench_shape {

inline constexpr int EntityCount = 500;
inline constexpr int ComponentsPerEntity = 10;

}  // namespace bench_shape
