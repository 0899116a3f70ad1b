/*
 * Runs one employment from its activation to its end. The end of a turn counts the year, spends
 * the reserve, then tries promotion, firing and the next reserve. For the hero, Retire and Fire
 * only queue a game event carrying the job, and the status stays as it is until OnRetire or OnFire
 * is called; for anyone else they call those at once. The endings meet in End, which notes the
 * turn and publishes the status.
 */
#include "game/events/jobs/Job.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Vacancy.h"
#include "game/events/jobs/VacancyEventsSettings.h"
#include "game/life/GameManagers.h"
#include "game/life/analytics/JobLeaveEvent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Without a turns manager the turn reads as 0, so a job can be stamped as started or ended on turn
// 0.
std::int32_t CurrentTurn() {
  const auto turns = GameManagers::Find<TurnsManager>();
  return turns ? turns->CurrentTurn() : 0;
}

}  // namespace

std::shared_ptr<Job> Job::ReferencedBy(const core::Entity& entity) {
  return core::EntityReferenceUtility::GetRefMain<Job>(entity, core::TypeAlias::Job);
}

void Job::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // An entity that already has these components keeps its recorded tenure and status. Both
  // pointers are used later without a null test, so SetEntity must run before the rest.
  tenureComponent = entity->GetOrAdd<TenureComponent>();
  statusComponent = entity->GetOrAdd<JobStatusComponent>();
}

void Job::PrimeInitialization() {
  MainController::PrimeInitialization();
  // The worker has to be resolved before IsHeroJob is asked, as that looks at the worker; in the
  // other order the hero's job would get no reserve.
  worker = core::EntityReferenceUtility::GetRefMain<Character>(*e, core::TypeAlias::Owner);
  vacancy = core::EntityReferenceUtility::GetRefMain<Vacancy>(*e, core::TypeAlias::Vacancy);
  if (IsHeroJob()) reserve = e->GetOrCreate<ReservedExpanses>();
}

// A worker that no longer exists counts as not the hero, so Retire and Fire then end the job
// directly, without events.
bool Job::IsHeroJob() const { return std::dynamic_pointer_cast<Hero>(worker.lock()) != nullptr; }

void Job::Activate() {
  statusComponent->startedTurn = CurrentTurn();
  statusComponent->jobStatus = JobStatus::Active;
  core::EcsReactiveExtensions::PublishChanged(statusComponent, *e);
}

void Job::OnTurnStart() {
  const auto settings = GameplaySettings::Current();
  const auto character = Worker();
  // Without gameplay settings or a worker the age is not tested and the job goes on.
  if (settings && character && !settings->IsJobAge(character->Age())) Retire(RetireType::Age);
}

void Job::OnTurnEnd() {
  const auto character = Worker();
  const auto place = GetVacancy();
  // Without a worker or a vacancy the whole year is skipped: no tenure, skills or effects, and the
  // reserve is left alone.
  if (!character || !place) return;
  ++tenureComponent->tenure;
  for (const SkillInfo& requirement : place->SkillsRequirements()) character->AddSkillLevel(requirement.skillId, 1);
  for (const RecordSlot<GameEffect>& effect : place->GameEffects())
    if (effect) effect->Calculate(e);
  // Last year's reserve is spent before the next one is made below; the other way round, the new
  // year's costs would be spent at once.
  if (reserve) reserve->SpendAllReserves();
  // The order matters: firing is rolled only when there is no promotion, and after either of them
  // nothing is set aside for another year.
  if (place->TryPromote(*this) || TryBeFired()) return;
  if (reserve) ReserveExpansesOrRetire();
}

void Job::ReserveExpansesOrRetire() {
  // A missing reserve also counts as failure and would retire the worker, so OnTurnEnd calls this
  // only when there is one.
  if (!TryReserveExpanses()) Retire(RetireType::NoResources);
}

bool Job::TryReserveExpanses() {
  if (!reserve) return false;
  const std::int32_t actionPoints = APCost();
  const std::int32_t money = MoneyCost();
  // Both costs are tested before either is reserved, so a refusal leaves nothing half done: with
  // enough action points but too little money, neither is taken.
  if (!reserve->CanReserveAP(actionPoints) || !reserve->CanReserveMoney(money)) return false;
  reserve->ReserveAP(actionPoints);
  reserve->ReserveMoney(money);
  return true;
}

void Job::Retire(RetireType type) {
  if (!IsHeroJob()) {
    OnRetire();
    return;
  }
  const auto place = GetVacancy();
  const auto events = place ? place->EventsSettings() : nullptr;
  std::string eventId;
  // Each reason has its own event in the vacancy's settings. Any other value logs an error and
  // returns before the analytics entry and the event, leaving the job running.
  switch (type) {
    case RetireType::Age: eventId = events ? events->ageRetireEventId : ""; break;
    case RetireType::Manual: eventId = events ? events->manualRetireEventId : ""; break;
    case RetireType::NoResources: eventId = events ? events->noResourcesRetireEventId : ""; break;
    default:
      platform::Log::Error("Something went wrong");
      return;
  }
  JobLeaveEvent(place ? place->Id() : std::string(), std::string(RetireTypeName(type))).AutoLog();
  LaunchEvent(eventId, place ? place->GetEntity() : nullptr);
}

void Job::EndAtWorkersDeath() {
  // The status test keeps a job that has already ended from getting a new end turn and being
  // marked as retired.
  if (Status() == JobStatus::Active) OnRetire();
}

bool Job::TryBeFired() {
  // A draw above 0.1 keeps the job: 0.35 returns false, 0.07 goes on to Fire. True means that
  // firing has begun; the hero's job may still be active then.
  if (platform::EngineRandom::Range().Range(0.0f, 1.0f) > FireProbability) return false;
  Fire();
  return true;
}

void Job::Fire() {
  if (!IsHeroJob()) {
    OnFire();
    return;
  }
  const auto place = GetVacancy();
  const auto events = place ? place->EventsSettings() : nullptr;
  JobLeaveEvent(place ? place->Id() : std::string(), "Fire").AutoLog();
  LaunchEvent(events ? events->fireEventId : std::string(), place ? place->GetEntity() : nullptr);
}

void Job::LaunchEvent(const std::string& gameEventId, const core::EntityPtr& target) {
  const auto queue = GameEventsQueueLookup::Find();
  if (!queue) {
    platform::Log::Error("No game-event queue for " + gameEventId);
    return;
  }
  // The job is attached under the same alias that ReferencedBy reads, which is how the event's
  // side finds it again; the two must stay in step.
  queue->EnqueueEventFor(gameEventId, target, {core::RefInfo{e, core::TypeAlias::Job}});
}

void Job::OnRetire() {
  // Handed back before End, so the return is done by the time the new status is published.
  if (reserve) reserve->ReturnUnusedReserves();
  End(JobStatus::Retired);
}

void Job::OnFire() {
  if (reserve) reserve->ReturnUnusedReserves();
  End(JobStatus::Fired);
}

void Job::OnPromoted() { End(JobStatus::Promoted); }

void Job::End(JobStatus status) {
  // Turn and status are both written before publishing, so observers don't meet a new status with
  // an old end turn. The previous status is not looked at here.
  statusComponent->endedTurn = CurrentTurn();
  statusComponent->jobStatus = status;
  core::EcsReactiveExtensions::PublishChanged(statusComponent, *e);
}

std::shared_ptr<Career> Job::GetCareer() const {
  const auto place = GetVacancy();
  return place ? place->GetCareer() : nullptr;
}

// Null passes along the chain: no vacancy means no career, and no career means no company.
std::shared_ptr<Company> Job::GetCompany() const {
  const auto career = GetCareer();
  return career ? career->GetCompany() : nullptr;
}

std::int32_t Job::Tenure() const { return tenureComponent->tenure; }

// Costs and salary are read from the vacancy at each call rather than stored in the job, and
// become 0 once the vacancy is gone.
std::int32_t Job::MoneyCost() const {
  const auto place = GetVacancy();
  return place ? place->MoneyCost() : 0;
}

std::int32_t Job::APCost() const {
  const auto place = GetVacancy();
  return place ? place->APCost() : 0;
}

std::int32_t Job::Salary() const {
  const auto place = GetVacancy();
  return place ? place->Salary() : 0;
}

std::int32_t Job::StartedTurn() const { return statusComponent->startedTurn; }
std::int32_t Job::EndedTurn() const { return statusComponent->endedTurn; }
JobStatus Job::Status() const { return statusComponent->jobStatus; }

std::string Job::Name() const {
  const auto place = GetVacancy();
  return place ? place->Name() : std::string();
}

}  // namespace project
