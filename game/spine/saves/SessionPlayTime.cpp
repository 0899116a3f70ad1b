/*
 * Holds one process-wide time source behind two static calls: the total is asked from it at each
 * read, never cached.
 */
#include "game/spine/saves/SessionPlayTime.h"

namespace project {

namespace {

std::function<core::TimeSpan()>& Source() {
  static std::function<core::TimeSpan()> source;
  return source;
}

}  // namespace

core::TimeSpan SessionPlayTime::TotalTimePlayed() { return Source() ? Source()() : core::TimeSpan::Zero(); }

void SessionPlayTime::SetSource(std::function<core::TimeSpan()> source) { Source() = std::move(source); }

}  // namespace project
