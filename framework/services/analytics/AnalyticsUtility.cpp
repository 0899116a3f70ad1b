/*
 * Joins event levels into one identifier, first trimming the empty tail and then naming the gaps
 * that remain.
 */
#include "framework/services/analytics/AnalyticsUtility.h"

#include <array>

namespace core {

std::string AnalyticsUtility::EventLevelName(std::string_view level) {
  return std::string(level.empty() ? MissingEventName : level);
}

std::string AnalyticsUtility::ToDesignEvent(std::string_view level1, std::string_view level2, std::string_view level3,
                                            std::string_view level4, std::string_view level5) {
  const std::array<std::string_view, 5> levels{level1, level2, level3, level4, level5};
  // Stops at 1, so a lone empty level still reaches EventLevelName. Levels a, empty, c keep a
  // count of 3 and give a:MissingEventName:c.
  std::size_t count = levels.size();
  while (count > 1 && levels[count - 1].empty()) --count;
  if (count == 1) return EventLevelName(levels[0]);
  std::string identifier;
  for (std::size_t i = 0; i + 1 < count; ++i) identifier += EventLevelName(levels[i]) + ":";
  // Needs no substitute name, because the trimming stopped at a level that is not empty.
  identifier += levels[count - 1];
  return identifier;
}

}  // namespace core
