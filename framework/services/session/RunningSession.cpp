/*
 * Holds two installable functions and forwards each question to them at every call, caching no
 * answer.
 */
#include "framework/services/session/RunningSession.h"

#include "framework/services/session/SessionController.h"

namespace core {

namespace {

// A function-local static is built on first use, so a source can be installed even during the
// start-up of other globals.
RunningSession::ControllerSource& Controllers() {
  static RunningSession::ControllerSource source;
  return source;
}

RunningSession::ActiveSource& Actives() {
  static RunningSession::ActiveSource source;
  return source;
}

}  // namespace

void RunningSession::SetControllerSource(ControllerSource source) { Controllers() = std::move(source); }

void RunningSession::SetActiveSource(ActiveSource source) { Actives() = std::move(source); }

// An empty source gives null here, and false for the cycle below, instead of the exception that
// calling an empty std::function raises.
std::shared_ptr<SessionController> RunningSession::Controller() { return Controllers() ? Controllers()() : nullptr; }

bool RunningSession::IsCycleActive() { return Actives() && Actives()(); }

}  // namespace core
