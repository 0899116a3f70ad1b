#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// What an authored tween animation changes on its scene object.
enum class TweenAnimationType {
  LocalMove,
  LocalRotate,
  LocalScale,
  PunchLocalPosition,
  PunchLocalScale,
  // The alpha, or the whole colour, of the object's first ITweenableColor component.
  Fade,
  Color,
};

// Designer data names the type ("LocalScale").
void to_json(nlohmann::json& json, const TweenAnimationType& type);
void from_json(const nlohmann::json& json, TweenAnimationType& type);

}  // namespace platform
