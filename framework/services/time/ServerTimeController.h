#pragma once

#include <memory>

#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "framework/foundation/utilities/TimeSpan.h"

namespace core {

// The clock of game time, timers and save dates: a login timestamp advanced by the real time elapsed
// since the last mark. It never runs backwards: moving the mark carries the elapsed time into the
// timestamp. The scene holds one; the start-up finds it.
class ServerTimeController final : public SingletonBehaviour<ServerTimeController> {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ServerTimeController>(*this); }

  DateTime LoginTimestamp() const { return loginTimestamp; }
  void SetLoginTimestamp(DateTime timestamp) { loginTimestamp = timestamp; }
  double LoginTimestampUpdateTime() const { return loginTimestampUpdateTime; }
  // Marks the current real time as the point elapsed time is counted from; the approximate server
  // time reads the same just before and just after.
  void UpdateLoginTimestampUpdateTime();

  // LoginTimestamp plus TimeSinceLoginTimestamp.
  DateTime ApproximateServerTime() const;
  // Real time since start-up minus the mark; a negative difference logs
  // "Time: unscaled: {0}, LoginUpdate: {1}" and counts as 0.
  TimeSpan TimeSinceLoginTimestamp() const;
  // From the approximate server time to the next midnight.
  TimeSpan TimeTillMidnight() const;

 private:
  DateTime loginTimestamp = DateTime::MinValue();
  double loginTimestampUpdateTime = 0;
};

}  // namespace core
