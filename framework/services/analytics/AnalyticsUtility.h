#pragma once

#include <string>
#include <string_view>

namespace core {

// Builds design-event identifiers: one to five levels joined by ":". Trailing empty levels are dropped;
// an empty level before the last kept one becomes "MissingEventName", as does a lone empty level.
class AnalyticsUtility {
 public:
  static constexpr std::string_view MissingEventName = "MissingEventName";

  static std::string EventLevelName(std::string_view level);
  static std::string ToDesignEvent(std::string_view level1, std::string_view level2 = {}, std::string_view level3 = {},
                                   std::string_view level4 = {}, std::string_view level5 = {});
};

}  // namespace core
