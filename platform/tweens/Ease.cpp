/*
 * Computes easing curves and turns them into JSON names and back. Most curves are written once as
 * an "in" shape; the "out" form is its mirror, and InOut joins a half-size copy of the shape to
 * its half-size mirror. Evaluate clamps the time and then picks the shape by the enum value. The
 * JSON functions share one name table, whose positions are the enum's numbers.
 */
#include "platform/tweens/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The usual overshoot of the back curves (about 10 %).
constexpr float BackOvershoot = 1.70158f;

// The order must match the enum Ease: Name indexes this table with the enum value and FromName
// casts the position back, so a change in one list needs the same change in the other.
constexpr std::array<std::string_view, 31> Names = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four parabolas of one steepness, each shifted along and up. The first reaches 1 at t = 1 / 2.75,
// because 7.5625 is 2.75 squared; the second dips to 0.75 at t = 1.5 / 2.75, and the later dips
// are shallower.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned as they are, since the formula misses 0 slightly: at t = 0 it gives
  // about -0.0005.
  if (t <= 0 || t >= 1) return t;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
}

// An in-out curve made of the in curve's first half and its mirror.
template <class In>
float InOut(In in, float t) {
  // With a squared curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  // Both halves meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int exponent) {
  float result = 1;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const auto inPower = [](int exponent) { return [exponent](float x) { return Power(x, exponent); }; };
  const auto inSine = [](float x) { return 1 - std::cos(x * Pi / 2); };
  // The power alone would begin at about 0.001 instead of 0.
  const auto inExpo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  const auto inCirc = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  const auto inBack = [](float x) { return x * x * ((BackOvershoot + 1) * x - BackOvershoot); };
  const auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
  // Captures t by value, so it must be made after the clamp above.
  const auto out = [t](auto in) { return 1 - in(1 - t); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return out(inSine);
    case Ease::InOutSine: return InOut(inSine, t);
    case Ease::InQuad: return inPower(2)(t);
    case Ease::OutQuad: return out(inPower(2));
    case Ease::InOutQuad: return InOut(inPower(2), t);
    case Ease::InCubic: return inPower(3)(t);
    case Ease::OutCubic: return out(inPower(3));
    case Ease::InOutCubic: return InOut(inPower(3), t);
    case Ease::InQuart: return inPower(4)(t);
    case Ease::OutQuart: return out(inPower(4));
    case Ease::InOutQuart: return InOut(inPower(4), t);
    case Ease::InQuint: return inPower(5)(t);
    case Ease::OutQuint: return out(inPower(5));
    case Ease::InOutQuint: return InOut(inPower(5), t);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return t >= 1 ? 1.0f : out(inExpo);
    case Ease::InOutExpo: return t <= 0 || t >= 1 ? t : InOut(inExpo, t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return out(inCirc);
    case Ease::InOutCirc: return InOut(inCirc, t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(inBack);
    case Ease::InOutBack: return InOut(inBack, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(inBounce, t);
  }
  // Reached for a value outside the enum, which then eases linearly.
  return t;
}

std::string_view Easing::Name(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  // A value outside the table gets the name of the linear curve, in line with Evaluate.
  return index < Names.size() ? Names[index] : std::string_view("Linear");
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

void to_json(nlohmann::json& json, const Ease& ease) { json = std::string(Easing::Name(ease)); }

void from_json(const nlohmann::json& json, Ease& ease) {
  if (json.is_number_integer()) {
    const auto index = json.get<long long>();
    // The range is checked on the wide integer, before the cast to the enum: 0 to 30 are accepted.
    if (index < 0 || index >= static_cast<long long>(Names.size()))
      throw FormatException("There is no ease number " + std::to_string(index));
    ease = static_cast<Ease>(index);
    return;
  }
  // A value that is neither an integer nor a string, such as 5.0 or null, ends in the same
  // exception as an unknown name.
  const auto found = json.is_string() ? Easing::FromName(json.get<std::string>()) : std::nullopt;
  if (!found) throw FormatException("Unknown ease " + json.dump());
  ease = *found;
}

}  // namespace platform
