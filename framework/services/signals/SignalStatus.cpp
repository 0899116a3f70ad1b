#include "framework/services/signals/SignalStatus.h"

#include <utility>

namespace core {

std::string ToString(SignalStatus status) {
  const auto value = static_cast<std::int32_t>(status);
  if (status == SignalStatus::Any) return "Any";
  // Flag names from the highest flag down, joined as the platform joins them.
  static const std::pair<std::int32_t, const char*> flags[] = {{4, "Update"}, {2, "Stop"}, {1, "Start"}};
  std::int32_t left = value;
  std::string joined;
  for (const auto& [bit, name] : flags)
    if ((left & bit) == bit) {
      joined = joined.empty() ? std::string(name) : std::string(name) + ", " + joined;
      left &= ~bit;
    }
  if (left != 0 || joined.empty()) return std::to_string(value);
  return joined;
}

}  // namespace core
