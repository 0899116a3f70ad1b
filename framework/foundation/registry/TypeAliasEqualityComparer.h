#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// Hash and equality for maps keyed by alias; the hash is the 16-bit value itself, never negative.
struct TypeAliasEqualityComparer {
  bool Equals(TypeAlias x, TypeAlias y) const { return x == y; }
  std::int32_t GetHashCode(TypeAlias alias) const { return static_cast<std::int32_t>(static_cast<std::uint16_t>(alias)); }

  bool operator()(TypeAlias x, TypeAlias y) const { return Equals(x, y); }
  std::size_t operator()(TypeAlias alias) const { return static_cast<std::size_t>(GetHashCode(alias)); }
};

}  // namespace core
