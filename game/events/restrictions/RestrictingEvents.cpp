/*
 * Holds the two installed functions through which restrictions read events and turns, and answers
 * with defaults while one is not set.
 */
#include "game/events/restrictions/RestrictingEvents.h"

namespace project {

namespace {

RestrictingEvents::EventSource& Events() {
  // A function-local static is built on first use, so a source can be installed even during static
  // initialization. Installing an empty function brings the default answer back.
  static RestrictingEvents::EventSource source;
  return source;
}

RestrictingEvents::TurnSource& Turns() {
  static RestrictingEvents::TurnSource source;
  return source;
}

}  // namespace

void RestrictingEvents::SetEventSource(EventSource source) { Events() = std::move(source); }
void RestrictingEvents::SetTurnSource(TurnSource source) { Turns() = std::move(source); }

RestrictingEvents::Occurrence RestrictingEvents::Find(const std::string& gameEventId) {
  return Events() ? Events()(gameEventId) : Occurrence{};
}

std::int32_t RestrictingEvents::CurrentTurn() { return Turns() ? Turns()() : 0; }

}  // namespace project
