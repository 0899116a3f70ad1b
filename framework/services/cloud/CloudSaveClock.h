#pragma once

namespace core {

// The interval between cloud writes is measured on the engine's monotonic real time, so a load that
// restarts the approximate server time, or a change of the wall clock, never holds cloud saves back.
// The server time (ServerTime) only dates what is written.
class CloudSaveClock {
 public:
  // Seconds of the engine's real time since start-up.
  static double Monotonic();
};

}  // namespace core
