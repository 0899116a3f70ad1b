#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// The labels the game's data uses. Every value equals its name, except Item's "ITem".
struct AssetLabelNames {
  static constexpr std::string_view DatabaseAsset = "DatabaseAsset";
  static constexpr std::string_view Unique = "Unique";
  static constexpr std::string_view EntityBuilder = "EntityBuilder";
  static constexpr std::string_view GameConfig = "GameConfig";
  static constexpr std::string_view PurchasableItem = "PurchasableItem";
  static constexpr std::string_view StatModifier = "StatModifier";
  static constexpr std::string_view Scenario = "Scenario";
  static constexpr std::string_view Mechanics = "Mechanics";
  static constexpr std::string_view LocalizationSource = "LocalizationSource";
  static constexpr std::string_view UiNotification = "UiNotification";
  static constexpr std::string_view UiElement = "UiElement";
  static constexpr std::string_view VisualEffect = "VisualEffect";
  static constexpr std::string_view Character = "Character";
  static constexpr std::string_view Race = "Race";
  static constexpr std::string_view GameEvent = "GameEvent";
  static constexpr std::string_view Avatars = "Avatars";
  static constexpr std::string_view Relation = "Relation";
  static constexpr std::string_view Skill = "Skill";
  static constexpr std::string_view Buff = "Buff";
  static constexpr std::string_view Household = "Household";
  static constexpr std::string_view Company = "Company";
  static constexpr std::string_view Career = "Career";
  static constexpr std::string_view Vacancy = "Vacancy";
  static constexpr std::string_view Pet = "Pet";
  static constexpr std::string_view Item = "ITem";
  static constexpr std::string_view Shop = "Shop";
  static constexpr std::string_view Study = "Study";
  static constexpr std::string_view ProblemSource = "ProblemSource";
  static constexpr std::string_view Problem = "Problem";

  // The label of an entity type's blueprints: Npc and Hero give Character, Item ITem, Pet Pet; any
  // other alias logs "Not implemented" and gives "".
  static std::string GetNameByType(TypeAlias typeAlias);
};

}  // namespace core
