/*
 * Keeps one time source for the whole process and calls it on each reading, so no time is cached
 * here.
 */
#include "framework/services/time/TimerClock.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace core {

namespace {

TimerClock::Source& Installed() {
  static TimerClock::Source source;
  return source;
}

}  // namespace

// Passing nullptr empties the source; after that HasSource is false and Now throws.
void TimerClock::SetSource(Source source) { Installed() = std::move(source); }

bool TimerClock::HasSource() { return static_cast<bool>(Installed()); }

DateTime TimerClock::Now() {
  if (!Installed()) throw platform::InvalidOperationException("Timers need a running game's time system for the current time");
  return Installed()();
}

}  // namespace core
