/*
 * Queues scenarios and gives one at a time the active slot. A scenario arrives through the
 * Initialized message of the dimension's broker, waits in initializedScenarios until Enable, and
 * then has its status watched. The status Triggered puts it into triggeredScenarios, from which
 * the next one to run is picked. An end status of the active scenario frees the slot and causes
 * the next pick, so status changes drive the sequence. The created and loaded hooks only set
 * flags, which FinishInitialization acts on once it has subscribed.
 */
#include "framework/services/scenarios/Tutorial.h"

#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/saves/SavePermission.h"
#include "framework/services/scenarios/Scenario.h"
#include "framework/services/scenarios/ScenarioStatusComponent.h"
#include "framework/services/scenarios/ScenariosComponent.h"
#include "framework/services/scenarios/steps/EnableInputState.h"
#include "framework/services/statemachine/SequenceSSM.h"

namespace core {

namespace {

// Highest priority first; equals keep their order.
void SortByPriority(std::vector<std::weak_ptr<Scenario>>& scenarios) {
  // Stability matters: priorities 5, 9, 5 become 9, then the two 5s in their earlier order. An
  // entry whose scenario is gone counts as priority 0.
  std::stable_sort(scenarios.begin(), scenarios.end(), [](const auto& left, const auto& right) {
    const auto a = left.lock();
    const auto b = right.lock();
    return (a ? a->Priority() : 0) > (b ? b->Priority() : 0);
  });
}

// Compares ownership instead of locking, so an entry whose scenario has been destroyed can still
// be told apart from the others.
bool Same(const std::weak_ptr<Scenario>& held, const std::shared_ptr<Scenario>& scenario) {
  return !held.owner_before(scenario) && !scenario.owner_before(held);
}

}  // namespace

void Tutorial::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Tutorial>(shared_from_this()));
}

void Tutorial::OnAfterCreated() {
  MainController::OnAfterCreated();
  createScenarios = true;
}

void Tutorial::OnAfterLoaded() {
  MainController::OnAfterLoaded();
  initializeSavedScenarios = true;
}

void Tutorial::FinishInitialization() {
  MainController::FinishInitialization();
  initializedScenarios.clear();
  triggeredScenarios.clear();
  const std::weak_ptr<Tutorial> weakSelf = std::dynamic_pointer_cast<Tutorial>(shared_from_this());
  // Must come before the creation and loading below, because the scenarios announce themselves
  // while they are initialized there. The weak capture keeps the subscription from holding the
  // tutorial alive.
  const auto subscription = OnInitialized<Scenario>(DimensionsUtility::GetDimensionBroker(*e)).Subscribe([weakSelf](const std::shared_ptr<Scenario>& scenario) {
    if (const auto tutorial = weakSelf.lock()) tutorial->TakeScenario(scenario);
  });
  EcsDisposableExtensions::AddToEntity(subscription, *e);
  if (createScenarios) CreateScenarios();
  if (initializeSavedScenarios) InitializeSavedScenarios();
  // Cleared so that a further run of this method does not create or initialize the same scenarios
  // again.
  createScenarios = false;
  initializeSavedScenarios = false;
}

void Tutorial::CreateScenarios() {
  const auto listed = e->GetShared<ScenariosComponent>();
  const auto dimension = DimensionsUtility::GetDimension(*e);
  if (!listed || !dimension) return;
  // A copy: creating entities must not see the list change under it.
  const std::vector<std::string> ids = listed->scenarios;
  for (const std::string& id : ids) {
    // An id that gives no entity, or an entity whose main controller is not a Scenario, is passed
    // over and the rest of the list still runs.
    const auto entity = dimension->CreateEntity(id);
    if (!entity) continue;
    if (const auto scenario = EntityBindingsUtility::MainController<Scenario>(*entity)) scenario->Initialize();
  }
}

// Saved scenarios already exist as entities of the dimension, so they are only initialized here,
// not created.
void Tutorial::InitializeSavedScenarios() {
  const auto dimension = DimensionsUtility::GetDimension(*e);
  if (!dimension) return;
  for (const auto& entity : dimension->GetEntitiesByType(TypeAlias::Scenario))
    if (const auto scenario = EntityBindingsUtility::MainController<Scenario>(*entity)) scenario->Initialize();
}

void Tutorial::TakeScenario(const std::shared_ptr<Scenario>& scenario) {
  if (!scenario) return;
  // A scenario that arrives after Enable is enabled at once, in order of arrival; the priority
  // sort covers only those that were waiting.
  if (enabled)
    EnableScenario(scenario);
  else
    initializedScenarios.push_back(scenario);
}

void Tutorial::Enable() {
  // Set before the loop because OnScenarioStatus ignores every status while this is false, and a
  // scenario may report Triggered while it is being enabled.
  enabled = true;
  SortByPriority(initializedScenarios);
  // Taken out of the member first, so that a call back into the tutorial during the loop cannot
  // change the vector being walked.
  const auto waiting = std::move(initializedScenarios);
  initializedScenarios.clear();
  for (const auto& held : waiting)
    if (const auto scenario = held.lock()) EnableScenario(scenario);
}

void Tutorial::EnableScenario(const std::shared_ptr<Scenario>& scenario) {
  const std::weak_ptr<Tutorial> weakSelf = std::dynamic_pointer_cast<Tutorial>(shared_from_this());
  const std::weak_ptr<Scenario> weakScenario = scenario;
  // Subscribed before scenario->Enable(), so a status change made inside that call is not missed.
  const auto subscription = EcsReactiveExtensions::OnChanged<ScenarioStatusComponent>(*scenario->GetEntity(), ScenarioStatusComponent::Alias, true)
                                .Subscribe([weakSelf, weakScenario](const Changed<ScenarioStatusComponent>& change) {
                                  const auto tutorial = weakSelf.lock();
                                  if (tutorial && change.component) tutorial->OnScenarioStatus(weakScenario, change.component->status);
                                });
  EcsDisposableExtensions::AddToEntity(subscription, *e);
  scenario->Enable();
}

void Tutorial::OnScenarioStatus(const std::weak_ptr<Scenario>& held, ScenarioStatus status) {
  if (!enabled) return;
  const auto scenario = held.lock();
  if (!scenario) return;
  if (status == ScenarioStatus::Triggered) {
    // A repeated Triggered does not queue the scenario twice, but it still tries a launch.
    if (std::none_of(triggeredScenarios.begin(), triggeredScenarios.end(), [&](const auto& other) { return Same(other, scenario); }))
      triggeredScenarios.push_back(scenario);
    TryLaunchNextTriggeredScenario();
    return;
  }
  if (status != ScenarioStatus::Finished && status != ScenarioStatus::Canceled && status != ScenarioStatus::Destroyed) return;
  if (Same(activeScenario, scenario)) {
    // Emptied first, since the launch returns at once while the slot holds a live scenario.
    activeScenario.reset();
    TryLaunchNextTriggeredScenario();
    return;
  }
  // One that ended while waiting for its turn never starts.
  std::erase_if(triggeredScenarios, [&](const auto& other) { return Same(other, scenario); });
}

void Tutorial::TryLaunchNextTriggeredScenario() {
  if (activeScenario.lock()) return;
  // Removes entries that have expired or left Triggered while waiting, so the front entry can be
  // locked below. With priorities 1 and 3 waiting, 3 launches now and 1 stays queued for the next
  // call.
  std::erase_if(triggeredScenarios, [](const auto& held) {
    const auto scenario = held.lock();
    return !scenario || scenario->Status() != ScenarioStatus::Triggered;
  });
  if (triggeredScenarios.empty()) return;
  SortByPriority(triggeredScenarios);
  const auto next = triggeredScenarios.front().lock();
  triggeredScenarios.erase(triggeredScenarios.begin());
  // Recorded as active before Activate, whose status changes may come straight back into
  // OnScenarioStatus and must find the slot filled.
  activeScenario = next;
  next->Activate();
}

bool Tutorial::IsAnyScenarioActive() const {
  const auto active = activeScenario.lock();
  return active && active->Status() == ScenarioStatus::InProgress;
}

// The slot and the enabled flag are cleared before any Disable call, so statuses reported by the
// disabled scenarios are ignored and launch nothing.
void Tutorial::Reset() {
  activeScenario.reset();
  enabled = false;
  initializedScenarios.clear();
  const auto waiting = std::move(triggeredScenarios);
  triggeredScenarios.clear();
  for (const auto& held : waiting)
    if (const auto scenario = held.lock()) scenario->Disable();
}

void Tutorial::ForceDestroyActiveScenario() {
  SavePermission::Allow();
  // Input is restored before Disable, because Disable may start the next scenario, and its steps
  // may restrict input again.
  SequenceSSM::CreateAndRun({std::make_shared<EnableInputState>()});
  if (const auto active = activeScenario.lock()) active->Disable();
}

}  // namespace core
