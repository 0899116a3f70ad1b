#pragma once

#include <string_view>
#include <vector>

#include "platform/richtext/RichTextRun.h"

namespace platform {

// Rich text into styled runs. The tags: <sprite=N>; <color=#RRGGBB> (or #RRGGBBAA) ... </color>;
// <s> ... </s>; <font="name"> or <font="name" material="material"> ... </font>; <size=N> or <size=N%>
// (a share of the size around it) ... </size>; <alpha=#XX>; <lt>, a literal "<"; <lowercase> ...
// </lowercase> (Latin and Cyrillic letters in small letters; left open, to the end). Each kind closes
// on its own stack, so "<font=..><size=..>x</font></size>" is as good as properly nested tags; a
// closing tag with nothing open is dropped. Anything else between angle brackets, and a tag with a
// malformed value, stays in the text as it is written.
class RichTextParser {
 public:
  static std::vector<RichTextRun> Parse(std::string_view text);
  // The text without its tags, sprites left out.
  static std::string PlainText(std::string_view text);
  // The text as rich text that shows it as it is written: every "<" becomes "<lt>", so a player's text
  // (a hero's name) can never open a tag. A text without "<" comes back unchanged.
  static std::string Escape(std::string_view text);
};

}  // namespace platform
