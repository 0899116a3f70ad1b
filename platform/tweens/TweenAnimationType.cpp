/*
 * Converts the animation type to and from its JSON name through one table.
 */
#include "platform/tweens/TweenAnimationType.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

// The order must match the enum, since the index is the enum's number: LocalScale is 2 in both.
constexpr std::array<std::string_view, 7> Names = {"LocalMove",       "LocalRotate", "LocalScale", "PunchLocalPosition",
                                                   "PunchLocalScale", "Fade",        "Color"};

}  // namespace

void to_json(nlohmann::json& json, const TweenAnimationType& type) { json = Names.at(static_cast<std::size_t>(type)); }

void from_json(const nlohmann::json& json, TweenAnimationType& type) {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (json == Names[i]) {
      type = static_cast<TweenAnimationType>(i);
      return;
    }
  }
  // Names are compared exactly, so different capitals or a plain number end here.
  throw FormatException("Unknown tween animation type " + json.dump());
}

}  // namespace platform
