/*
 * Converts colours to and from field JSON: writing gives "#RRGGBBAA" text in whole steps of 1/255,
 * while reading takes that text, the shorter "#RRGGBB" or a number array and raises
 * FormatException for the rest.
 */
#include "platform/engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

// Clamped before scaling, so a channel outside 0 to 1 still fits two hex digits; 0.5 gives 127.5,
// rounded to 128, hex 80.
int ChannelByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

std::optional<int> HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

Color FromHex(const std::string& text) {
  // Alpha starts at 1 for text without it: "#FF8000" fills three channels with 1, 128/255 and 0,
  // and the loop stops at i = 3.
  float channels[4] = {1, 1, 1, 1};
  bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  for (std::size_t i = 0; valid && 2 + 2 * i < text.size(); ++i) {
    const auto high = HexValue(text[1 + 2 * i]);
    const auto low = HexValue(text[2 + 2 * i]);
    valid = high && low;
    if (valid) channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  if (!valid) throw FormatException("A colour must be written #RRGGBB or #RRGGBBAA, not " + text);
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

void to_json(nlohmann::json& json, const Color& color) {
  // One '#', eight digits and the closing zero fill exactly ten characters.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                ChannelByte(color.a));
  json = text;
}

void from_json(const nlohmann::json& json, Color& color) {
  if (json.is_string()) {
    color = FromHex(json.get<std::string>());
    return;
  }
  bool valid = json.is_array() && (json.size() == 3 || json.size() == 4);
  for (std::size_t i = 0; valid && i < json.size(); ++i) valid = json[i].is_number();
  if (!valid) throw FormatException("A colour must be a #RRGGBB text or 3 or 4 numbers, not " + json.dump());
  color = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json.size() == 4 ? json[3].get<float>() : 1.0f};
}

}  // namespace platform
