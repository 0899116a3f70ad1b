#pragma once

#include <cstdint>

namespace platform {

// Brings every root canvas to the screen's size and lays its tree out. The draw walk and the event
// system ask for it once a frame; code that changed a tree and measures it at once calls UpdateAll.
class UiLayout {
 public:
  static void UpdateAll();
  // UpdateAll, unless it already ran in this engine frame for this screen size and no canvas started
  // or stopped since, or nothing laid out or drawn changed since it last ran (UiDrawnState).
  static void EnsureUpdated();
  // The next EnsureUpdated lays out again.
  static void Invalidate();
  // How many times the trees were laid out since the process started.
  static std::uint64_t Passes();
};

}  // namespace platform
