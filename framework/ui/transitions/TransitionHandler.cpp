/*
 * Passes one state to a list of handlers: the three public calls differ only in the method they
 * invoke, and share one loop that skips references with nothing behind them.
 */
#include "framework/ui/transitions/TransitionHandler.h"

#include <string>

namespace core {

namespace {

template <class Call>
void Each(const TransitionHandler::References& handlers, Call call) {
  // A copy: a handler's reaction may change the list's owner.
  const auto list = handlers;
  for (const auto& reference : list)
    if (const auto handler = reference.Get()) call(*handler);
}

}  // namespace

void TransitionHandler::Normal(const References& handlers) {
  Each(handlers, [](TransitionHandler& handler) { handler.OnNormal(); });
}

void TransitionHandler::Pressed(const References& handlers) {
  Each(handlers, [](TransitionHandler& handler) { handler.OnPressed(); });
}

void TransitionHandler::Disabled(const References& handlers) {
  Each(handlers, [](TransitionHandler& handler) { handler.OnDisabledState(); });
}

// Takes the list by non-const reference, unlike the calls above, so that the visitor works on the
// owner's own entries and not on copies.
void TransitionHandler::VisitList(platform::TemplateReferenceVisitor& visitor, const char* field, References& handlers) {
  for (std::size_t i = 0; i < handlers.size(); ++i)
    visitor.Required(std::string(field) + "[" + std::to_string(i) + "]", handlers[i]);
}

}  // namespace core
