/*
 * Drives a scenario through its statuses, which live in a component of the entity and are changed
 * through SetStatus. Enable copies the blueprint's triggers and counts their firings in OnTrigger
 * until the status becomes Triggered. Activate then runs copies of the steps on a new machine,
 * whose end arrives in OnStatesFinished and leads to Disable. Cancel can cut in while the scenario
 * waits or runs. Many of these calls can re-enter the scenario or drop its last reference, so the
 * order of steps and the locally held pointers matter.
 */
#include "framework/services/scenarios/Scenario.h"

#include "framework/entities/controllers/EntityDisableUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/input/InputController.h"
#include "framework/services/scenarios/ScenarioStatusComponent.h"
#include "framework/services/scenarios/ScenarioStepsComponent.h"

namespace core {

namespace {

// A run that ends early may have left input restricted for its steps; the player gets it back.
void RestoreRegularInput() {
  const auto input = InputController::Current();
  if (input && input->IsRestricted()) input->SwitchToRegular();
}

}  // namespace

void Scenario::SetEntity(const EntityPtr& entity) {
  MainController::SetEntity(entity);
  scenarioSteps = entity->GetFromBlueprint<ScenarioStepsComponent>();
  // GetOrAdd keeps a status that came with the entity, so a finished scenario is still known as
  // finished in Enable.
  scenarioStatusComponent = entity->GetOrAdd<ScenarioStatusComponent>();
}

void Scenario::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Scenario>(shared_from_this()));
}

ScenarioStatus Scenario::Status() const { return scenarioStatusComponent ? scenarioStatusComponent->status : ScenarioStatus::None; }

void Scenario::SetStatus(ScenarioStatus status) {
  // An unchanged status is not published, so repeating a call such as SetStatus(Canceled) stays
  // silent.
  if (!scenarioStatusComponent || scenarioStatusComponent->status == status) return;
  scenarioStatusComponent->status = status;
  EcsReactiveExtensions::PublishChanged(scenarioStatusComponent, *e);
}

int Scenario::Priority() const { return scenarioSteps ? scenarioSteps->priority : 0; }

void Scenario::Enable() {
  // Any status but Finished starts over from WaitForTrigger, even Triggered or InProgress.
  if (Status() == ScenarioStatus::Finished) {
    Disable();
    return;
  }
  SetStatus(ScenarioStatus::WaitForTrigger);
  triggered = 0;
  // Enabled again (a tutorial reset and enabled anew): the old copies stop watching first.
  CancelTriggers();
  scenarioTriggers.clear();
  if (!scenarioSteps) return;
  // The list is filled completely before any trigger is enabled, because OnTrigger compares
  // against its size. With two triggers that fire at once, the counts are 1 of 2, then 2 of 2;
  // filling and enabling in one loop would give 1 of 1 and start too early.
  for (const auto& slot : scenarioSteps->triggers)
    if (slot) scenarioTriggers.emplace_back(std::static_pointer_cast<ScenarioTrigger>(slot.Get()->Copy()), 0);
  // Held for the loop: a trigger firing inside its Enable may launch and finish the whole scenario.
  const auto self = std::dynamic_pointer_cast<Scenario>(shared_from_this());
  const std::weak_ptr<Scenario> weakSelf = self;
  for (std::size_t i = 0; i < scenarioTriggers.size(); ++i) {
    const auto trigger = scenarioTriggers[i].first;
    // The listener is added before trigger->Enable, or a firing inside that call would go
    // uncounted. It holds the scenario weakly because the scenario owns the trigger, and a strong
    // pointer would close a cycle.
    scenarioTriggers[i].second = trigger->AddOnTrigger([weakSelf] {
      if (const auto scenario = weakSelf.lock()) scenario->OnTrigger();
    });
    trigger->Enable(e);
  }
}

void Scenario::OnTrigger() {
  // Relies on the flags growing in order of life: None (0) and WaitForTrigger (1) pass, while
  // Triggered (2) and everything above ignore late firings.
  if (static_cast<int>(Status()) > static_cast<int>(ScenarioStatus::WaitForTrigger)) return;
  ++triggered;
  if (triggered >= static_cast<int>(scenarioTriggers.size())) SetStatus(ScenarioStatus::Triggered);
}

void Scenario::Activate() {
  if (Status() != ScenarioStatus::Triggered) return;
  SetStatus(ScenarioStatus::InProgress);
  stateMachine = SequenceSSM::Create(e);
  const std::weak_ptr<Scenario> weakSelf = std::dynamic_pointer_cast<Scenario>(shared_from_this());
  // Subscribed before Start, so that a run whose steps all end inside Start is still noticed.
  statesSubscription = stateMachine->OnStatesFinished().Subscribe([weakSelf](const ProcessArgs& args) {
    if (const auto scenario = weakSelf.lock()) scenario->OnStatesFinished(args);
  });
  std::vector<StackStatePtr> steps;
  if (scenarioSteps)
    for (const auto& slot : scenarioSteps->steps)
      if (slot) steps.push_back(slot.Get()->Copy());
  stateMachine->PushStates(std::move(steps));
  // Held locally because Start may run through to OnStatesFinished, which disables the scenario
  // that owns the member.
  const auto machine = stateMachine;
  machine->Start();
}

void Scenario::OnStatesFinished(const ProcessArgs& args) {
  EndStatesSubscription();
  if (!args.success) RestoreRegularInput();
  // Finished must be set before Disable, which would otherwise cancel the scenario.
  SetStatus(ScenarioStatus::Finished);
  Disable();
}

void Scenario::EndStatesSubscription() {
  if (statesSubscription) statesSubscription->Dispose();
  statesSubscription.reset();
}

void Scenario::CancelTriggers() {
  for (const auto& [trigger, id] : scenarioTriggers) {
    // An entry whose turn in Enable has not come still has id 0; real ids start at 1, so removing
    // 0 matches nothing.
    trigger->RemoveOnTrigger(id);
    trigger->Cancel();
  }
}

void Scenario::Cancel() {
  const ScenarioStatus status = Status();
  if (status == ScenarioStatus::InProgress) {
    const auto interruption = std::make_shared<InterruptionComponent>(std::string(InterruptionComponent::Cancel));
    e->AddOrReplace(interruption);
    EcsReactiveExtensions::PublishChanged(interruption, *e);
    // Dropped before the interruption, or the machine's end could come back through
    // OnStatesFinished and mark the cancelled run as Finished. This is also why regular input is
    // restored here directly.
    EndStatesSubscription();
    if (const auto machine = stateMachine) machine->Interrupt(InterruptionComponent::Cancel);
    RestoreRegularInput();
  } else if (status == ScenarioStatus::WaitForTrigger) {
    CancelTriggers();
  }
  SetStatus(ScenarioStatus::Canceled);
}

void Scenario::Disable() {
  if (isDisabling) return;
  const auto keepAlive = shared_from_this();
  // CompletedSomehow is 40 = 8 + 32, so Finished and Destroyed skip Cancel. Canceled (16) shares
  // no bit with it and enters Cancel again, where neither branch applies and SetStatus sees no
  // change.
  if (!InStatus(ScenarioStatus::CompletedSomehow)) Cancel();
  // Taken beforehand so that removing the entity does not depend on e still being set after the
  // base class has shut down.
  const EntityPtr entity = e;
  MainController::Disable();
  if (entity) EntityDisableUtility::DestroyEntity(*entity);
}

}  // namespace core
