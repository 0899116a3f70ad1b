#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace core {

// Why an element is shown or hidden, matched against the masks of show and hide handlers. The system
// itself only ever passes OpenOrClose; the other flags are for masks and callers that want another look.
enum class TransitionMode : std::int32_t {
  None = 0,
  OpenOrClose = 2,
  Next = 4,
  Previous = 8,
  Inner3 = 16,
  Inner4 = 32,
  Store = 64,
  Force = 128,
  Any = 254,
};

constexpr TransitionMode operator|(TransitionMode a, TransitionMode b) {
  return static_cast<TransitionMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TransitionMode operator&(TransitionMode a, TransitionMode b) {
  return static_cast<TransitionMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool SharesBit(TransitionMode a, TransitionMode b) { return (a & b) != TransitionMode::None; }

// A name ("Store"), a list of names (["OpenOrClose", "Store"]) or a number.
void to_json(nlohmann::json& json, const TransitionMode& mode);
void from_json(const nlohmann::json& json, TransitionMode& mode);

}  // namespace core
