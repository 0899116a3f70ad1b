/*
 * Holds text constants fixed at compile time. A class can name one as its static Category, and the
 * registry then keeps a view of the literal, which stays valid for the whole run, so no copy of
 * the text is needed.
 */
#pragma once

#include <string_view>

namespace core {

// Editor categories of components; each value equals its name.
struct ComponentCategory {
  // A category with text of its own. A class that declares no Category is recorded with empty text
  // instead, so the two do not compare equal.
  static constexpr std::string_view Unsorted = "Unsorted";
  static constexpr std::string_view App = "App";
  static constexpr std::string_view Boosts = "Boosts";
  static constexpr std::string_view Modifiers = "Modifiers";
  static constexpr std::string_view Purchases = "Purchases";
  static constexpr std::string_view Test = "Test";
  static constexpr std::string_view Time = "Time";
  static constexpr std::string_view General = "General";
  static constexpr std::string_view Characters = "Characters";
  static constexpr std::string_view Generation = "Generation";
  static constexpr std::string_view Mechanics = "Mechanics";
  static constexpr std::string_view Scenarios = "Scenarios";
  static constexpr std::string_view Avatars = "Avatars";
  static constexpr std::string_view Buffs = "Buffs";
  static constexpr std::string_view Jobs = "Jobs";
  static constexpr std::string_view Pets = "Pets";
  static constexpr std::string_view Education = "Education";
  static constexpr std::string_view LightAndDarkness = "LightAndDarkness";
  static constexpr std::string_view ItemsAndShops = "ItemsAndShops";
  static constexpr std::string_view Problems = "Problems";
  static constexpr std::string_view GameEvents = "GameEvents";
};

// Context names held as text, apart from the TypeAlias contexts that
// RestrictAlias::RefContextsAliases lists.
struct RefContexts {
  static constexpr std::string_view InteractionPositions = "InteractionPositions";
};

}  // namespace core
