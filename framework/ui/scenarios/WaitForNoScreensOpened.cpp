/*
 * Checks the screens on Enter, then on each update through one subscription. The step ends by
 * reporting completion, or by reporting failure on an interrupting message, with sub cleared
 * before either report.
 */
#include "framework/ui/scenarios/WaitForNoScreensOpened.h"

#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/scenarios/GameScreens.h"
#include "platform/engine/Engine.h"

namespace core {

void WaitForNoScreensOpened::Enter(const StackStateMachinePtr& stateMachine) {
  // A repeated Enter drops the earlier wait, which could otherwise complete the step a second
  // time.
  EndSubscription();
  if (!GameScreens::AnyGeneralScreenShowing()) {
    stateMachine->StateCompleted(*this);
    return;
  }
  // The subscription keeps this step and its machine alive until the screens close.
  const auto self = std::static_pointer_cast<WaitForNoScreensOpened>(shared_from_this());
  sub = platform::Engine::Current().EveryUpdate().Where([](const std::int64_t&) { return !GameScreens::AnyGeneralScreenShowing(); }).Take(1).Subscribe(
      [self, stateMachine](const std::int64_t&) {
        // The step holds sub and the callback holds the step, so this breaks the cycle; doing it
        // first also spares a subscription made by a new Enter.
        self->sub.reset();
        stateMachine->StateCompleted(*self);
      });
}

void WaitForNoScreensOpened::HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) {
  if (context != InterruptionComponent::CompleteImmediately && context != InterruptionComponent::Cancel) {
    ScenarioStep::HandleMessage(stateMachine, context);
    return;
  }
  // Ended before the failure is reported, so a later frame can't report completion too.
  EndSubscription();
  stateMachine->StateFailed(*this);
}

void WaitForNoScreensOpened::EndSubscription() {
  if (sub) sub->Dispose();
  sub.reset();
}

}  // namespace core
