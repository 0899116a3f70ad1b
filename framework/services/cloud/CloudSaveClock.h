#pragma once

#include <functional>
#include <string>

#include "framework/foundation/utilities/DateTime.h"

namespace core {

// The two clocks of the cloud saves. The interval between writes is measured on the engine's
// monotonic real time, so a load that restarts the server time, or a change of the wall clock,
// never holds cloud saves back. The server time dates what is written.
class CloudSaveClock {
 public:
  // Seconds of the engine's real time since start-up.
  static double Monotonic();
  // The application's approximate server time; until the application root installs its source, the
  // UTC wall clock.
  static DateTime ServerTime();
  // An empty source goes back to the wall clock.
  static void SetServerTimeSource(std::function<DateTime()> source);

  // The invariant culture's general date and time: "03/14/2024 18:05:09".
  static std::string InvariantGeneralText(const DateTime& dateTime);
};

}  // namespace core
