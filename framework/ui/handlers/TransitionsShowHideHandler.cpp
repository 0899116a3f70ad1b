/*
 * Picks and plays a transition for a show or hide from the lists that a subclass supplies. Both
 * directions go through Run with the two lists swapped, so the opposite direction is stopped
 * before a new transition starts.
 */
#include "framework/ui/handlers/TransitionsShowHideHandler.h"

#include <algorithm>

namespace core {

bool TransitionsShowHideHandler::CanHandleShow(TransitionMode mode) {
  const auto transitions = ShowHandlers();
  // An empty list gives false, so a handler without show transitions takes no shows.
  return std::any_of(transitions.begin(), transitions.end(), [mode](ITransition* t) { return t->CanHandle(mode); });
}

bool TransitionsShowHideHandler::CanHandleHide(TransitionMode mode) {
  const auto transitions = HideHandlers();
  return std::any_of(transitions.begin(), transitions.end(), [mode](ITransition* t) { return t->CanHandle(mode); });
}

void TransitionsShowHideHandler::OnShow(UIElement&, TransitionMode mode) { Run(ShowHandlers(), HideHandlers(), mode); }

void TransitionsShowHideHandler::OnHide(UIElement&, TransitionMode mode) { Run(HideHandlers(), ShowHandlers(), mode); }

void TransitionsShowHideHandler::Run(const std::vector<ITransition*>& toPlay, const std::vector<ITransition*>& toStop,
                                     TransitionMode mode) {
  for (ITransition* transition : toStop) transition->Interrupt();
  ITransition* chosen = nullptr;
  for (ITransition* transition : toPlay) {
    if (transition->CanHandle(mode))
      chosen = transition;
    else
      transition->Interrupt();
  }
  // If the first and third of three transitions take the mode, the second is interrupted, the
  // third is played and the first is left as it is.
  if (chosen) chosen->Play();
}

}  // namespace core
