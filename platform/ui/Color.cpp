/*
 * Writes a colour as #RRGGBBAA text and reads it back from such text, from #RRGGBB, or from an
 * array of 3 or 4 numbers. Malformed input raises FormatException before the target is assigned,
 * so a failed read leaves the colour as it was.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamps before scaling, so a channel outside 0 to 1 is written as the nearer end; 0.5 gives
// 127.5, which rounds to 128, or 80 in hex.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

void to_json(nlohmann::json& json, const Color& color) {
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  json = text;
}

void from_json(const nlohmann::json& json, Color& color) {
  if (json.is_string()) {
    const std::string text = json.get<std::string>();
    float channels[4] = {1, 1, 1, 1};
    bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // A missing alpha pair keeps its 1. In #FF8000 the second pair gives 8 * 16 + 0 = 128, about
    // 0.502.
    for (std::size_t i = 0; valid && 1 + 2 * i < text.size(); ++i) {
      const int high = HexDigit(text[1 + 2 * i]);
      const int low = HexDigit(text[2 + 2 * i]);
      valid = high >= 0 && low >= 0;
      channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!valid) throw FormatException("A colour must be written #RRGGBB or #RRGGBBAA, not " + text);
    color = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  bool valid = json.is_array() && (json.size() == 3 || json.size() == 4);
  for (std::size_t i = 0; valid && i < json.size(); ++i) valid = json[i].is_number();
  if (!valid) throw FormatException("A colour must be a #RRGGBB text or 3 or 4 numbers, not " + json.dump());
  // Numbers are taken as they stand, neither divided by 255 nor clamped.
  color = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json.size() == 4 ? json[3].get<float>() : 1.0f};
}

}  // namespace platform
