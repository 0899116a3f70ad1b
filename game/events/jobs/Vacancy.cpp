/*
 * Hires characters onto one rung of a career, tracks who holds it and words its terms for the
 * player. CanGetJob decides eligibility, TryGetJob creates the job and links it to vacancy and
 * worker, and FollowStatus drops it from the current jobs once its status reports an end.
 * LaunchInterviewEvent and TryPromote give the hero a game event, while other workers are promoted
 * at once. Both job lists mirror multi references on the vacancy's entity, from which
 * OnBeforeLoaded rebuilds them, so list and references must change together.
 */
#include "game/events/jobs/Vacancy.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/VacancyEventsSettings.h"
#include "game/events/jobs/VacancySettings.h"
#include "game/life/GameManagers.h"
#include "game/life/RecordedReferences.h"
#include "game/life/SharedWords.h"
#include "game/life/analytics/JobInterviewEvent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/jobs/JobStatusComponent.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// The scene's colours, else the designers' defaults.
const core::RichTextHelper& Colors() {
  static const core::RichTextHelper defaults;
  // Looked up at each call, so a scene helper that appears later takes over from the defaults.
  const auto scene = core::RichTextHelper::Instance();
  return scene ? *scene : defaults;
}

// Without the shared words the salary and cost texts simply lack their last word.
std::string PerYear() {
  const auto keys = SharedWords::Keys();
  return keys ? keys->PerYear() : std::string();
}

bool HasEverySkill(const Character& character, const std::vector<SkillInfo>& requirements) {
  // An empty list of requirements passes, so a vacancy without a skills profile takes any skill
  // level.
  return std::all_of(requirements.begin(), requirements.end(),
                     [&](const SkillInfo& requirement) { return character.HasThisOrHigherSkillLevel(requirement); });
}

// Work belongs to the ages of the job window, the hero's as everyone's; without the session's settings
// (a catalog on its own) every age may work.
bool IsOfJobAge(std::int32_t age) {
  const auto settings = GameplaySettings::Current();
  return !settings || settings->IsJobAge(age);
}

// A static list, because SkillsRequirements returns a reference and a local one would be gone by
// the time the caller reads it.
const std::vector<SkillInfo>& NoSkills() {
  static const std::vector<SkillInfo> none;
  return none;
}

}  // namespace

// The components are looked up once and kept. A blueprint may lack the optional ones, so the
// accessors below test their pointer and fall back to zero, false or empty. The two cost stats are
// added when absent, which makes a missing cost a stat rather than a null.
void Vacancy::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  settings = entity->GetShared<VacancySettings>();
  eventsSettings = entity->GetShared<VacancyEventsSettings>();
  gameEffects = entity->GetShared<GameEffectsComponent>();
  skillsProfile = entity->GetShared<SkillsProfileComponent>();
  apCost = entity->GetOrAdd<ActionPointsStat>();
  moneyCost = entity->GetOrAdd<MoneyStat>();
}

void Vacancy::Initialize() {
  MainController::Initialize();
  // shared_from_this needs the vacancy to be owned by a shared_ptr already; the cast gives
  // listeners the Vacancy type instead of the base.
  PublishInitialized(std::dynamic_pointer_cast<Vacancy>(shared_from_this()));
}

void Vacancy::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  currentJobs.clear();
  allJobs = RecordedReferences::Mains<Job>(*e, core::TypeAlias::Job);
  // Statuses are followed before any job is initialized, so a job that ends during its own
  // Initialize still leaves the current list.
  for (const auto& job : RecordedReferences::Mains<Job>(*e, core::TypeAlias::CurrentJob)) {
    currentJobs.push_back(job);
    FollowStatus(job);
  }
  // Walks allJobs, not currentJobs: a job ending here erases itself from currentJobs, which would
  // break a loop over that list.
  for (const auto& job : allJobs) job->Initialize();
}

// Only reads state, apart from what the interview conditions consult; costs are compared here but
// nothing is reserved. The hero's branch returns before the limit on places, so a full vacancy
// does not stop the hero.
bool Vacancy::CanGetJob(Character& character) const {
  if (!IsOfJobAge(character.Age())) return false;
  if (character.Tenure() < RequiredTenure() || !HasEverySkill(character, SkillsRequirements())) return false;
  if (const auto* hero = dynamic_cast<Hero*>(&character)) {
    const auto& actionPoints = hero->ActionPoints();
    const auto& money = hero->Money();
    return actionPoints && actionPoints->Current() >= APCost() && money && money->MoneyLeft() >= MoneyCost() && InterviewAllows();
  }
  // With a limit of 3, two current jobs leave a place (2 < 3) and three do not; a limit of 0
  // admits everyone. The cast keeps the comparison signed.
  const std::int32_t limit = MaxNumberOfJobsSimultaneously();
  return limit <= 0 || static_cast<std::int64_t>(currentJobs.size()) < limit;
}

// Without event settings there are no conditions to fail, so the hero passes here, although
// LaunchInterviewEvent cannot run for such a vacancy.
bool Vacancy::InterviewAllows() const { return !eventsSettings || eventsSettings->heroInterviewOutcome.IsAcceptable(nullptr, false); }

bool Vacancy::LaunchInterviewEvent() {
  if (!eventsSettings) {
    platform::Log::Error("Something went wrong.");
    return false;
  }
  // When no hero is found the age check is skipped and the interview goes on.
  if (const auto hero = GameManagers::Find<Hero>(); hero && !IsOfJobAge(hero->Age())) {
    platform::Log::Error(fmt::format("No interview for {0}: the hero is {1}, outside the job age.", ToString(), hero->Age()));
    return false;
  }
  const Outcome& interview = eventsSettings->heroInterviewOutcome;
  const auto event = interview.GetOutcomeEvent(e);
  const std::vector<std::string> ids = interview.FollowUpIds();
  // Success is told by position: with follow-up ids A and B, picking A is a success and picking B
  // a failure. Reordering the ids in the designer data therefore changes the result.
  const bool isSuccess = event && !ids.empty() && event->Id() == ids.front();
  // Logged before the checks below, so an interview that yields no event or finds no queue is
  // still reported.
  JobInterviewEvent(Id(), isSuccess).AutoLog();
  if (!event) return false;
  const auto queue = GameEventsQueueLookup::Find();
  if (!queue) {
    platform::Log::Error("No game-event queue for " + event->Id());
    return false;
  }
  // The failure event is queued too; the return value only tells which kind was picked.
  queue->EnqueueEventFor(event->Id(), e, {});
  return isSuccess;
}

// The hiring roll comes first, so a character it turns down leaves no log line about age or
// requirements. After the age check nothing refuses the character any more: the remaining steps
// make room, build the job and start it.
std::shared_ptr<Job> Vacancy::TryGetJob(Character& character, bool forceGetJob) {
  const bool isHero = dynamic_cast<Hero*>(&character) != nullptr;
  // A roll of 0.7 is above 0.5 and refuses, 0.3 goes on, and exactly 0.5 is still accepted. The
  // hero never rolls.
  if (!isHero && platform::EngineRandom::Range().Range(0.0f, 1.0f) > NpcHiredProbability) return nullptr;
  if (!IsOfJobAge(character.Age())) {
    platform::Log::Error(fmt::format("Attempt to get the job on vacancy {0} while character {1} is {2}, outside the job age.", ToString(),
                                     character.ToString(), character.Age()));
    return nullptr;
  }
  if (!forceGetJob && !CanGetJob(character))
    platform::Log::Error(fmt::format("Attempt to get the job on vacancy {0} while character {1} doesn't meet the requirements.",
                                     ToString(), character.ToString()));
  const std::int32_t limit = MaxNumberOfJobsSimultaneously();
  // With a limit of 2 and two holders, one of them is ended before the new job is listed. The list
  // is not touched here: the ended job leaves it through its status subscription.
  if (limit > 0 && static_cast<std::int64_t>(currentJobs.size()) >= limit)
    core::ArrayExtensions::RandomElement(currentJobs)->OnFire();

  const core::EntityPtr worker = character.GetEntity();
  // The job's entity is created in the vacancy's own dimension.
  const auto job = core::ECF::CreateWithNewEntity<Job>(core::DimensionsUtility::GetDimension(e->GetDimensionName()));
  const core::EntityPtr jobEntity = job->GetEntity();
  // References are attached before Initialize, so the job can already find its vacancy and worker
  // there. The worker is both owner and target.
  core::EntityReferenceUtility::AddRef(*jobEntity, e, core::TypeAlias::Vacancy);
  core::EntityReferenceUtility::AddRef(*jobEntity, worker, core::TypeAlias::Owner);
  core::EntityReferenceUtility::AddRef(*jobEntity, worker, core::TypeAlias::Target);
  // CurrentJob is removed again when the job ends, while the Job reference below stays as the
  // record of everyone who worked here.
  core::EntityReferenceUtility::AddMultiRef(*e, jobEntity, core::TypeAlias::CurrentJob);
  AddToCurrentJobs(job);
  core::EntityReferenceUtility::AddMultiRef(*e, jobEntity, core::TypeAlias::Job);
  allJobs.push_back(job);

  job->Initialize();
  character.SetCurrentJob(jobEntity);
  job->TryReserveExpanses();
  job->Activate();
  // Only the hero's hiring changes the yearly offer; a catalog without a manager skips this.
  if (isHero)
    if (const auto manager = GameManagers::Find<JobsManager>()) manager->RemoveFromOffer(*this);
  return job;
}

bool Vacancy::AddToCurrentJobs(const std::shared_ptr<Job>& job) {
  // None counts as not yet started: TryGetJob lists a new job before activating it, so both None
  // and Active are accepted. The CurrentJob reference is left to the caller.
  const JobStatus status = job ? job->Status() : JobStatus::None;
  if (!job || std::find(currentJobs.begin(), currentJobs.end(), job) != currentJobs.end() ||
      (status != JobStatus::None && status != JobStatus::Active)) {
    platform::Log::Error("Something went wrong.");
    return false;
  }
  currentJobs.push_back(job);
  FollowStatus(job);
  return true;
}

void Vacancy::FollowStatus(const std::shared_ptr<Job>& job) {
  // Weak pointers, because the vacancy stores the subscription: strong ones would let the vacancy
  // keep itself and the job alive through its own callback.
  const std::weak_ptr<Vacancy> self = std::dynamic_pointer_cast<Vacancy>(shared_from_this());
  const std::weak_ptr<Job> followed = job;
  auto subscription = core::EcsReactiveExtensions::OnChanged<JobStatusComponent>(*job->GetEntity(), JobStatusComponent::Alias, false)
                          .Subscribe([self, followed](const core::Changed<JobStatusComponent>& changed) {
                            if (!changed.component || !IsEnded(changed.component->jobStatus)) return;
                            const auto vacancy = self.lock();
                            if (const auto ended = followed.lock(); vacancy && ended) vacancy->RemoveFromCurrentJobs(ended);
                          });
  // Tied to the entity first, since the handle is moved into the map on the next line.
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
  statusSubscriptions[job.get()] = std::move(subscription);
}

// Stops following the job, then drops it from the list and the CurrentJob references; allJobs
// keeps it. The status callback passes its own locked pointer, which keeps the job alive after the
// list lets go of it.
void Vacancy::RemoveFromCurrentJobs(const std::shared_ptr<Job>& job) {
  if (const auto found = statusSubscriptions.find(job.get()); found != statusSubscriptions.end()) {
    found->second->Dispose();
    statusSubscriptions.erase(found);
  }
  currentJobs.erase(std::remove(currentJobs.begin(), currentJobs.end(), job), currentJobs.end());
  if (job && job->GetEntity()) core::EntityReferenceUtility::RemoveMultiRef(*e, job->GetEntity(), core::TypeAlias::CurrentJob);
}

bool Vacancy::CanBePromoted(Job& job) const {
  if (job.Tenure() < TenureOnThisJobToPromote()) return false;
  const auto next = NextVacancy();
  const auto worker = job.Worker();
  // The age is tested one year ahead: if 64 were the last job age, a worker of 64 would be refused
  // because 65 is outside. CanGetJob is asked of the next rung, so its costs, interview conditions
  // or free places count, not this one's.
  return next && worker && IsOfJobAge(worker->Age() + 1) && next->CanGetJob(*worker);
}

bool Vacancy::TryPromote(Job& job) {
  if (!CanBePromoted(job)) return false;
  const auto worker = job.Worker();
  if (std::dynamic_pointer_cast<Hero>(worker)) {
    // Nothing changes yet for the hero: true means that the event was launched, not that the
    // promotion has happened.
    job.LaunchEvent(eventsSettings ? eventsSettings->promoteEventId : std::string(), NextVacancy()->GetEntity());
    return true;
  }
  Promote(job);
  return true;
}

// Looks up rung and worker again, as it can be called without TryPromote. The new job is requested
// before the old one is told of the promotion.
void Vacancy::Promote(Job& job) {
  const auto next = NextVacancy();
  const auto worker = job.Worker();
  if (next && worker) next->TryGetJob(*worker, false);
  job.OnPromoted();
}

std::shared_ptr<Career> Vacancy::GetCareer() const {
  return e ? core::EntityReferenceUtility::GetRefMain<Career>(*e, core::TypeAlias::Invoker) : nullptr;
}

// The order of rungs belongs to the career; a vacancy without a career has no next rung, which
// CanBePromoted takes as a refusal.
std::shared_ptr<Vacancy> Vacancy::NextVacancy() const {
  const auto career = GetCareer();
  return career ? career->NextVacancy(*this) : nullptr;
}

std::int32_t Vacancy::UniqueId() const { return e ? e->Guid() : 0; }

std::string Vacancy::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Vacancy::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

// Costs are read from the stat's base, whereas the hero's action points are compared by their
// current value.
std::int32_t Vacancy::APCost() const { return apCost ? apCost->Base() : 0; }
std::int32_t Vacancy::MoneyCost() const { return moneyCost ? moneyCost->Base() : 0; }
std::int32_t Vacancy::Salary() const { return settings ? settings->salary : 0; }
std::int32_t Vacancy::MaxNumberOfJobsSimultaneously() const { return settings ? settings->maxNumberOfJobsSimultaneously : 0; }
std::int32_t Vacancy::RequiredTenure() const { return settings ? settings->RequiredTenure : 0; }
std::int32_t Vacancy::TenureOnThisJobToPromote() const { return settings ? settings->TenureOnThisJobToPromote : 0; }
bool Vacancy::IsSimple() const { return eventsSettings && eventsSettings->isSimple; }

const std::vector<RecordSlot<GameEffect>>& Vacancy::GameEffects() const {
  static const std::vector<RecordSlot<GameEffect>> none;
  return gameEffects ? gameEffects->gameEffects : none;
}

const std::vector<SkillInfo>& Vacancy::SkillsRequirements() const { return skillsProfile ? skillsProfile->skillInfos : NoSkills(); }

std::string Vacancy::SalaryText(bool isShort) const {
  // The trailing space separates the salary from the per-year word and stays in the short form as
  // well.
  std::string text = std::string(core::Glyphs::Money) + " <font=\"DejaVu Sans Bold\">" + Colors().MoneyColor(std::to_string(Salary())) + "</font> ";
  if (!isShort) text += PerYear();
  return text;
}

std::string Vacancy::SkillsRequirementsText() const { return skillsProfile ? skillsProfile->SkillsRequirementsText() : std::string(); }

std::string Vacancy::TenureRequirementsText(bool isShort) const {
  const std::int32_t required = RequiredTenure();
  if (required == 0) return {};
  std::string text = core::Localization::Localize("Finance.RequiredTenure");
  // Non-breaking characters keep the label and the number on one line: a hyphen between spaces in
  // the short form, a colon and a space in the full one.
  if (isShort)
    text += std::string(core::RichTextHelper::NonBreakingSpace) + std::string(core::RichTextHelper::NonBreakingHyphen) +
            std::string(core::RichTextHelper::NonBreakingSpace);
  else
    text += ":" + std::string(core::RichTextHelper::NonBreakingSpace);
  const auto hero = GameManagers::Find<Hero>();
  // With 5 years required, a hero with 3 sees a red 5 and a hero with 5 a plain one; without a
  // hero the number is plain.
  if (hero && hero->Tenure() < required)
    text += Colors().RedNegativeColorTag() + std::to_string(required) + std::string(core::RichTextHelper::ColorCloseTag);
  else
    text += std::to_string(required);
  return text;
}

std::string Vacancy::CostText() const {
  const std::int32_t money = MoneyCost();
  const std::int32_t actionPoints = APCost();
  if (money == 0 && actionPoints == 0) return "-";
  const core::RichTextHelper& colors = Colors();
  const auto hero = GameManagers::Find<Hero>();
  std::string text;
  if (money > 0) {
    // Without a hero nothing counts as affordable, so both parts turn red. For costs of 100 money
    // and 2 action points, a hero with 150 and 1 sees the money in its usual colour and the points
    // in red.
    const bool affordable = hero && hero->Money() && hero->Money()->MoneyLeft() >= money;
    text += std::string(core::Glyphs::Money) + " " +
            (affordable ? colors.MoneyColor(std::to_string(money)) : colors.RedNegativeColor(std::to_string(money)));
  }
  if (actionPoints > 0) {
    const bool short_ = !hero || !hero->ActionPoints() || hero->ActionPoints()->Current() < actionPoints;
    // Both branches only open a colour tag, and the literal in the format closes whichever was
    // chosen.
    text += fmt::format("{0} {1}{2}</color> ", core::Glyphs::AP, short_ ? colors.RedNegativeColorTag() : colors.APColorTag(), actionPoints);
  }
  return text + PerYear();
}

std::string Vacancy::InterviewCostText() const {
  // The restrictions are read only when the outcome is flagged as having them.
  if (!eventsSettings || !eventsSettings->heroInterviewOutcome.hasRestrictions) return {};
  return eventsSettings->heroInterviewOutcome.restrictions.PriceText();
}

}  // namespace project
