#include "framework/ui/text/RichTextHelper.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// As the engine writes a colour for HTML: the channel times 255, rounded to the nearest (even on a
// tie), kept within a byte.
int ChannelByte(float channel) {
  const float scaled = std::nearbyint(channel * 255.0f);
  return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

std::string RichTextHelper::GetColorTag(const platform::Color& color) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string tag = "<color=#";
  for (const float channel : {color.r, color.g, color.b}) {
    const int byte = ChannelByte(channel);
    tag += Digits[byte / 16];
    tag += Digits[byte % 16];
  }
  return tag + ">";
}

std::string RichTextHelper::Wrap(const platform::Color& color, std::string_view text) {
  return GetColorTag(color) + std::string(text) + std::string(ColorCloseTag);
}

void RichTextHelper::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("redNegativeColor", redNegativeColor);
  visitor.Field("greenPositiveColor", greenPositiveColor);
  visitor.Field("moneyColor", moneyColor);
  visitor.Field("defaultTextColor", defaultTextColor);
  visitor.Field("curseColor", curseColor);
  visitor.Field("aPColor", aPColor);
}

}  // namespace core
