/*
 * Keeps the list of active problems in step with their statuses and drives the yearly pass.
 * PrimeInitialization subscribes to initialized problems, Follow then watches each one's status
 * component, and OnStatus adds or removes it. The turn methods walk copies, since a problem's step
 * may change its status and so the list.
 */
#include "game/events/problems/ProblemsManager.h"

#include <vector>

#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "game/events/problems/ProblemStatusComponent.h"
#include "platform/core/Log.h"

namespace project {

void ProblemsManager::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<ProblemsManager>(shared_from_this()));
}

void ProblemsManager::PrimeInitialization() {
  const std::weak_ptr<IEntityController> weakSelf = weak_from_this();
  // Subscribed before the base call below, which makes or loads the sources; problems initialized
  // there would otherwise be missed. The weak pointer keeps the subscription from holding the
  // manager alive.
  const auto subscription = OnInitialized<Problem>().Subscribe([weakSelf](const std::shared_ptr<Problem>& problem) {
    if (const auto self = std::dynamic_pointer_cast<ProblemsManager>(weakSelf.lock())) self->Follow(problem);
  });
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
  EntitiesListController::PrimeInitialization();
}

void ProblemsManager::Follow(const std::shared_ptr<Problem>& problem) {
  if (!problem || !problem->GetEntity()) return;
  const std::weak_ptr<IEntityController> weakSelf = weak_from_this();
  // The subscription is tied to the problem's entity, so a strong pointer in its callback could
  // keep the problem alive through its own subscription.
  const std::weak_ptr<Problem> weakProblem = problem;
  const auto subscription = core::EcsReactiveExtensions::OnChanged<ProblemStatusComponent>(*problem->GetEntity(), true)
                                .Subscribe([weakSelf, weakProblem](const core::Changed<ProblemStatusComponent>& changed) {
                                  const auto self = std::dynamic_pointer_cast<ProblemsManager>(weakSelf.lock());
                                  const auto followed = weakProblem.lock();
                                  if (self && followed && changed.component) self->OnStatus(followed, changed.component->status);
                                });
  core::EcsDisposableExtensions::AddToEntity(subscription, *problem->GetEntity());
}

void ProblemsManager::OnStatus(const std::shared_ptr<Problem>& problem, ProblemStatus status) {
  switch (status) {
    case ProblemStatus::Active:
      // A repeated Active notice must not add a second entry, or the problem would take its yearly
      // step twice.
      if (!currentProblems.Contains(problem)) currentProblems.Add(problem);
      return;
    case ProblemStatus::None:
    case ProblemStatus::Resolved:
    case ProblemStatus::Expired:
      currentProblems.Remove(problem);
      return;
  }
  // Reached only by a value outside the four named ones. Leaving out a default case lets compilers
  // warn when a new status is not handled.
  platform::Log::Error("Something went wrong");
}

void ProblemsManager::OnTurnStart() {
  for (const auto& source : std::vector<std::shared_ptr<ProblemSource>>(Elements()))
    if (source->CanCreateProblem()) source->TryCreateProblem();
  // Copied after the sources have run, so a problem they just activated takes part. If A, B and C
  // are copied and A's step ends B, the check below skips B and C still runs.
  std::vector<std::shared_ptr<Problem>> pass;
  for (std::size_t i = 0; i < currentProblems.Count(); ++i) pass.push_back(currentProblems[i]);
  for (const auto& problem : pass)
    if (problem->IsActive()) problem->OnTurnStart();
}

void ProblemsManager::OnTurnEnd() {
  std::vector<std::shared_ptr<Problem>> pass;
  for (std::size_t i = 0; i < currentProblems.Count(); ++i) pass.push_back(currentProblems[i]);
  // Unlike the start of the turn, each copied problem gets the call whatever its status has
  // become.
  for (const auto& problem : pass) problem->OnTurnEnd();
}

}  // namespace project
