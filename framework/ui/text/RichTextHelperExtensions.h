#pragma once

#include <string>
#include <string_view>

namespace core {

// The colour and strike-through wrappers of the scene's RichTextHelper, for any text. Without a
// helper in the scene the text comes back as it is, and the miss is logged.
class RichTextHelperExtensions {
 public:
  static std::string RedNegativeColor(std::string_view text);
  static std::string MoneyColor(std::string_view text);
  static std::string APColor(std::string_view text);
  static std::string CurseColor(std::string_view text);
  static std::string Strike(std::string_view text);
};

}  // namespace core
