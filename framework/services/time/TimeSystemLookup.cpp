/*
 * Keeps one source function for the whole process and asks it on each lookup, so callers get
 * whatever time system it returns at that moment and nothing is cached here.
 */
#include "framework/services/time/TimeSystemLookup.h"

#include "platform/core/Exceptions.h"

namespace core {

namespace {

TimeSystemLookup::Source& CurrentSource() {
  // A function-local static is built on first use, so SetSource does not depend on the order in
  // which static objects are initialized.
  static TimeSystemLookup::Source source;
  return source;
}

}  // namespace

void TimeSystemLookup::SetSource(Source source) { CurrentSource() = std::move(source); }

std::shared_ptr<TimeSystem> TimeSystemLookup::Get() { return CurrentSource() ? CurrentSource()() : nullptr; }

std::shared_ptr<TimeSystem> TimeSystemLookup::Require() {
  std::shared_ptr<TimeSystem> running = Get();
  if (!running) throw platform::InvalidOperationException("No running game: the time system is not set");
  return running;
}

}  // namespace core
