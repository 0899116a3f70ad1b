#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "framework/foundation/registry/AliasRestriction.h"
#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// Says from which family a designer's alias field is chosen: a named family, or an explicit list.
struct RestrictAliasAttribute {
  explicit RestrictAliasAttribute(AliasRestriction restriction) : restriction(restriction) {}
  RestrictAliasAttribute(std::initializer_list<TypeAlias> aliases)
      : restriction(AliasRestriction::Specified), specifiedAliases(std::vector<TypeAlias>(aliases)) {}
  explicit RestrictAliasAttribute(std::vector<TypeAlias> aliases)
      : restriction(AliasRestriction::Specified), specifiedAliases(std::move(aliases)) {}

  AliasRestriction restriction;
  std::optional<std::vector<TypeAlias>> specifiedAliases;  // only for Specified
};

}  // namespace core
