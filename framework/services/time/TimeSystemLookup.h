#pragma once

#include <functional>
#include <memory>

namespace core {

class TimeSystem;

// Leads to the running game's time system. The game root installs the source (its registry's time
// system); outside a game there is none.
class TimeSystemLookup {
 public:
  using Source = std::function<std::shared_ptr<TimeSystem>()>;

  static void SetSource(Source source);
  // The running time system, or nothing.
  static std::shared_ptr<TimeSystem> Get();
  // The running time system; without one raises InvalidOperationException.
  static std::shared_ptr<TimeSystem> Require();
};

}  // namespace core
