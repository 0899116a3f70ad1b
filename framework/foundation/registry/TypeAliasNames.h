#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

inline constexpr std::size_t TypeAliasCount = 257;

struct TypeAliasName {
  TypeAlias alias;
  std::string_view name;
};

// Every member of TypeAlias with its exact name, in ascending value order.
const std::array<TypeAliasName, TypeAliasCount>& AllTypeAliasNames();

// The member's name, or nothing for a number that names no member.
std::optional<std::string_view> NameOfTypeAlias(TypeAlias alias);

// Exact, case-sensitive member name; nothing when the text names no member.
std::optional<TypeAlias> TypeAliasFromName(std::string_view name);

}  // namespace core
