/*
 * Looks colours up by a linear scan and keeps a separate list of their names for selectors.
 */
#include "framework/ui/text/ColorsLibrary.h"

namespace core {

platform::Color ColorsLibrary::GetColor(std::string_view name) const {
  for (const auto& style : colors)
    if (style.colorName == name) return style.color;
  return platform::Color::White();
}

const std::vector<std::string>& ColorsLibrary::ColorNames() {
  // Only an empty cache is filled here; after editing colors, call RefreshNames to bring the names
  // up to date.
  if (colorNames.empty()) RefreshNames();
  return colorNames;
}

void ColorsLibrary::RefreshNames() {
  colorNames.clear();
  for (const auto& style : colors) colorNames.push_back(style.colorName);
}

void ColorsLibrary::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("colors", colors);
  visitor.Field("colorNames", colorNames);
}

}  // namespace core
