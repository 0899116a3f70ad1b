#pragma once

#include <cstdint>
#include <optional>

namespace project {

// Why the technical message shows: no internet (error 20), a save of a newer version (102), or a
// version of the game that may no longer be played (301). Passed to the screen as its number.
enum class TechScreenMode : std::int32_t {
  NoInternet = 0,
  IncompatibleSave = 1,
  ObsoleteVersion = 2,
};

// The mode of a number, nothing for any other.
inline std::optional<TechScreenMode> TechScreenModeOf(std::int32_t number) {
  if (number < 0 || number > static_cast<std::int32_t>(TechScreenMode::ObsoleteVersion)) return std::nullopt;
  return static_cast<TechScreenMode>(number);
}

}  // namespace project
