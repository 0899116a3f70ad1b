/*
 * Turns dimension names and type aliases into text, the first by a switch, the second by the
 * registry's name lookup.
 */
#include "framework/entities/core/DimensionNameText.h"

#include "framework/foundation/registry/TypeAliasNames.h"

namespace core {

std::string ToString(DimensionName name) {
  // Leaving out a default lets the compiler warn when a new enumerator has no case.
  switch (name) {
    case DimensionName::None: return "None";
    case DimensionName::Application: return "Application";
    case DimensionName::AppTemp: return "AppTemp";
    case DimensionName::Game: return "Game";
    case DimensionName::GameTemp: return "GameTemp";
    case DimensionName::Test: return "Test";
  }
  return std::to_string(static_cast<int>(name));
}

std::string ToString(TypeAlias alias) {
  if (const auto name = NameOfTypeAlias(alias)) return std::string(*name);
  return std::to_string(static_cast<unsigned>(alias));
}

}  // namespace core
