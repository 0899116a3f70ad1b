/*
 * Adds work, money and hobbies to a creature. Jobs are entity references under the Job alias: a
 * set of all jobs taken and a single reference to the current one. Each change of the current job
 * goes through AssignCurrentJob, which moves the reference, follows the new job's status and then
 * announces it. A job that ends leads back into the same method with null, which leaves the
 * character jobless.
 */
#include "game/life/creatures/Character.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/jobs/IJobEnding.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "game/life/social/AttractionStat.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "game/life/traits/HobbiesManager.h"

namespace project {

void Character::SetEntity(const core::EntityPtr& entity) {
  Creature::SetEntity(entity);
  attractionStat = entity->GetOrAdd<AttractionStat>();
  tenureComponent = entity->GetOrAdd<TenureComponent>();
  characterHobbiesComponent = entity->GetOrAdd<CharacterHobbiesComponent>();
}

void Character::PrimeInitialization() {
  Creature::PrimeInitialization();
  money = e->GetOrCreate<MoneyController>();
  // Subscriptions live in memory only, so a character that already has a job must start listening
  // to it here; without a job this does nothing.
  FollowJobStatus(CurrentJob());
}

void Character::Die() {
  Creature::Die();
  // The local pointer keeps the job entity alive even if ending it clears the character's
  // reference. A job whose main controller is no IJobEnding is left as it is.
  const core::EntityPtr job = CurrentJob();
  if (const auto ending = job ? std::dynamic_pointer_cast<IJobEnding>(core::EntityBindingsUtility::MainController(*job)) : nullptr)
    ending->EndAtWorkersDeath();
}

std::int32_t Character::Tenure() const {
  std::int32_t tenure = tenureComponent->tenure;
  // Jobs without a tenure component add nothing. With 3 starting years and jobs of 2 and 4 years
  // the result is 9.
  for (const core::EntityPtr& job : AllJobs())
    if (const auto years = job->Get<TenureComponent>()) tenure += years->tenure;
  return tenure;
}

std::int32_t Character::StartingTenure() const { return tenureComponent->tenure; }

core::EntityPtr Character::CurrentJob() const {
  return e ? core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Job) : nullptr;
}

std::vector<core::EntityPtr> Character::AllJobs() const {
  std::vector<core::EntityPtr> jobs;
  // Read without adding the set: asking must not change what the character saves.
  const auto references = e ? e->Get<core::MultiReferencesComponent>() : nullptr;
  const auto set = references ? references->Find(core::TypeAlias::Job) : nullptr;
  if (!set) return jobs;
  // An id that resolves to no entity is skipped, so the result can be shorter than the recorded
  // set.
  for (const core::EntityId& id : set->Items())
    if (const core::EntityPtr job = core::EntityBindingsUtility::Entity(id)) jobs.push_back(job);
  return jobs;
}

void Character::SetCurrentJob(const core::EntityPtr& job) {
  // Recorded before it becomes current, so a listener told of the new job already finds it in
  // AllJobs.
  core::EntityReferenceUtility::AddMultiRef(*e, job, core::TypeAlias::Job);
  AssignCurrentJob(job);
}

platform::Observable<core::EntityPtr> Character::CurrentJobChanged() const {
  // Until someone asks for the changes there is no subject, and AssignCurrentJob skips the
  // announcement.
  if (!currentJobChanged) currentJobChanged = std::make_shared<platform::Subject<core::EntityPtr>>();
  return currentJobChanged->AsObservable();
}

std::shared_ptr<ITurnBased> Character::CurrentJobDuties() const {
  const core::EntityPtr job = CurrentJob();
  return job ? std::dynamic_pointer_cast<ITurnBased>(core::EntityBindingsUtility::MainController(*job)) : nullptr;
}

void Character::AssignCurrentJob(const core::EntityPtr& job) {
  // This also covers null while jobless, so losing a job is announced once.
  if (job == CurrentJob()) return;
  if (job)
    core::EntityReferenceUtility::ReplaceRef(*e, job, core::TypeAlias::Job);
  else
    core::EntityReferenceUtility::RemoveRef(*e, core::TypeAlias::Job);
  // Following comes before the announcement, so that a listener which changes the new job's status
  // at once is already heard.
  FollowJobStatus(job);
  if (currentJobChanged) currentJobChanged->OnNext(job);
}

void Character::FollowJobStatus(const core::EntityPtr& job) {
  // The old subscription goes first, so at most one job is followed at a time; null just stops the
  // following.
  if (jobStatusSubscription) jobStatusSubscription->Dispose();
  jobStatusSubscription = nullptr;
  if (!job) return;
  // The handler holds weak pointers, so the subscription by itself keeps neither the character nor
  // the job alive.
  const std::weak_ptr<Character> self = std::dynamic_pointer_cast<Character>(shared_from_this());
  const std::weak_ptr<core::Entity> followed = job;
  jobStatusSubscription = core::EcsReactiveExtensions::OnChanged<JobStatusComponent>(*job, JobStatusComponent::Alias, false)
                              .Subscribe([self, followed](const core::Changed<JobStatusComponent>& changed) {
                                const auto character = self.lock();
                                if (!character || !changed.component || !IsEnded(changed.component->jobStatus)) return;
                                // Only the job that is still current may clear the reference; the
                                // end of an earlier one leaves its successor alone. The call
                                // disposes this very subscription while its handler runs.
                                if (character->CurrentJob() == followed.lock()) character->AssignCurrentJob(nullptr);
                              });
  core::EcsDisposableExtensions::AddToEntity(jobStatusSubscription, *e);
}

std::vector<std::string> Character::Hobbies() const {
  const auto manager = GameManagers::Find<HobbiesManager>();
  // Without the manager each chosen hobby still gives an entry, an empty name, so the count stays
  // that of the chosen indexes.
  if (!manager) return std::vector<std::string>(characterHobbiesComponent->chosenHobbiesIndexes.size());
  return manager->GetHobbies(characterHobbiesComponent->chosenHobbiesIndexes);
}

std::string Character::HobbiesText() const {
  const std::vector<std::string> names = Hobbies();
  if (names.empty()) return "-";
  std::string text = names.front();
  for (std::size_t i = 1; i < names.size(); ++i) text += ", " + names[i];
  return text;
}

}  // namespace project
