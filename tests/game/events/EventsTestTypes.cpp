/*
 * Calls UseEventsTypes during static initialisation, before the tests run.
 */
#include "game/events/EventsTypes.h"

namespace project::testing {
namespace {

const bool registered = [] {
  UseEventsTypes();
  return true;
}();

}  // namespace
}  // namespace project::testing
