#pragma once

#include <cstdint>
#include <string>

namespace project {

// What a notification stack entry shows: each type has one panel, reused for every target of it.
enum class NotificationType : std::int32_t {
  None = 0,
  GameEvent = 1,
  NpcDetails = 2,
  Interaction = 3,
  FindJobDetails = 4,
  BuffDetails = 5,
  FreeText = 6,
  ItemDetails = 7,
  Settings = 8,
  ShopItemDetails = 9,
  ShopPetDetails = 10,
  HouseholdVariantDetails = 11,
  SchoolDetails = 12,
  StudyDetails = 13,
};

// The member's name, or its number for a value outside the enumeration.
std::string NotificationTypeName(NotificationType type);

}  // namespace project
