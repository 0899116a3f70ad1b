#include "game/events/EventsTypes.h"

namespace project::testing {
namespace {

// The repository's data is read with every layer the game's creatures use: the hero's households
// are records of the events layer.
const bool registered = [] {
  UseEventsTypes();
  return true;
}();

}  // namespace
}  // namespace project::testing
