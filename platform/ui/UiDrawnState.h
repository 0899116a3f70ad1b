#pragma once

#include <cstdint>

namespace platform {

// A hash of everything the root canvases lay out and draw: the screen's size, each object's activity,
// placement, children and components, and the settings of each UI component class. The same hash in
// two frames means the screen would be laid out and drawn alike, so neither is done. A new component
// class that is laid out or drawn adds its settings in UiDrawnState.cpp.
class UiDrawnState {
 public:
  static std::uint64_t Current();
};

}  // namespace platform
