#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace project {

// Designer lists of names are localized texts holding a JSON array. These read such a text; a text
// that is not such an array is written to the error log with what it is (origin) and reads as empty.
class LocalizedJsonList {
 public:
  // A JSON array of strings.
  static std::vector<std::string> ParseStrings(std::string_view text, std::string_view origin);
};

}  // namespace project
