/*
 * Turns a notification type into text for log messages, using its number as the index into a table
 * of names.
 */
#include "game/screens/notifications/NotificationType.h"

#include <array>
#include <string_view>

namespace project {

std::string NotificationTypeName(NotificationType type) {
  // The order must follow the enumeration's values: 7 gives "ItemDetails", while 14 or -1 comes
  // back as its digits.
  static constexpr std::array<std::string_view, 14> names{
      "None",         "GameEvent",       "NpcDetails",     "Interaction",       "FindJobDetails",
      "BuffDetails",  "FreeText",        "ItemDetails",    "Settings",          "ShopItemDetails",
      "ShopPetDetails", "HouseholdVariantDetails", "SchoolDetails", "StudyDetails"};
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return std::to_string(index);
  return std::string(names[static_cast<std::size_t>(index)]);
}

}  // namespace project
