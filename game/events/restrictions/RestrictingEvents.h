#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace project {

// What the turn window of a restrictions pack reads of the running game: whether the game-event
// manager knows an event and the turn it last occurred in, and the current turn. The event manager
// and the turns manager install their sources; without them no event is known and the turn is 0.
class RestrictingEvents {
 public:
  struct Occurrence {
    bool known = false;
    // Nothing while the event has never occurred.
    std::optional<std::int32_t> turnOfLastOccurrence;
  };
  using EventSource = std::function<Occurrence(const std::string& gameEventId)>;
  using TurnSource = std::function<std::int32_t()>;

  static void SetEventSource(EventSource source);
  static void SetTurnSource(TurnSource source);
  static Occurrence Find(const std::string& gameEventId);
  static std::int32_t CurrentTurn();
};

}  // namespace project
