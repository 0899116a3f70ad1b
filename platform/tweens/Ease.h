#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The named easing curves: each maps the share of a tween's time gone (0 to 1) to the share of the
// way done, 0 at the start and 1 at the end; back and elastic overshoot on the way.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// What a tween eases with when nothing else is asked.
inline constexpr Ease DefaultEase = Ease::OutQuad;

class Easing {
 public:
  // t outside 0..1 is clamped.
  static float Evaluate(Ease ease, float t);

  static std::string_view Name(Ease ease);
  static std::optional<Ease> FromName(std::string_view name);
};

// Designer data names an ease ("OutQuad"); a number is taken as the ease's position in the list.
void to_json(nlohmann::json& json, const Ease& ease);
void from_json(const nlohmann::json& json, Ease& ease);

}  // namespace platform
