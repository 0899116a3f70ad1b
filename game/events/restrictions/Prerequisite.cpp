/*
 * Composes a prerequisite's display texts from its icon, verbal and value parts, which are empty
 * unless a subclass overrides them.
 */
#include "game/events/restrictions/Prerequisite.h"

#include "framework/ui/text/RichTextHelper.h"

namespace project {

std::string Prerequisite::ShortText(core::Entity& target) {
  const std::string icon = IconText();
  // With the verbal text "Strength", no icon and the value "5", a passing target reads "Strength -
  // 5".
  std::string text = icon.empty() ? VerbalText() + " - " : icon + " ";
  const bool acceptable = IsAcceptable(target);
  if (!acceptable) {
    const auto helper = core::RichTextHelper::Instance();
    // Without a shared helper, a temporary default one supplies the tag.
    text += helper ? helper->RedNegativeColorTag() : core::RichTextHelper().RedNegativeColorTag();
  }
  text += ValueText();
  if (!acceptable) text += core::RichTextHelper::ColorCloseTag;
  return text;
}

std::string Prerequisite::FullText() {
  const std::string icon = IconText();
  const std::string verbal = VerbalText();
  const std::string value = ValueText();
  if (icon.empty() && verbal.empty() && value.empty()) return "???";
  return icon + " " + verbal + " " + value;
}

}  // namespace project
