#pragma once

#include <cstdint>

namespace platform {

// The deliveries of the input module that a delivery gate decides on, each with the object it names
// (see PointerInputModule): a refused press leaves no press, click or drag behind it.
enum class PointerDelivery : std::uint8_t {
  Down,
  InitializePotentialDrag,
  Up,
  Click,
  Drop,
  EndDrag,
  // The exit sent when a touch lifts, and the exit and re-entry after a mouse release.
  ExitOnRelease,
  Scroll,
};

}  // namespace platform
