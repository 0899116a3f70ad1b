/*
 * Turns action points reserved for school into school points and spreads them over the studies.
 * The totals are worked out on demand from the reserve and from the points each study holds, so
 * there is no separate counter to keep in step. Changes go through the matching Can check before
 * they reach the reserve or a study. OnTurnEnd copies the spread into the status component, and
 * OnTurnStart reads it back from the entry one year earlier, both finding the year through the
 * hero's age.
 */
#include "game/events/school/School.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/effects/stat/StudyStatGameEffect.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/school/SchoolSettings.h"
#include "game/events/school/SchoolStatusComponent.h"
#include "game/events/school/StudyStatusComponent.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "platform/core/Log.h"
#include "platform/reactive/CompositeDisposable.h"

namespace project {

void School::SetEntity(const core::EntityPtr& entity) {
  EntitiesListController::SetEntity(entity);
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  settings = entity->GetShared<SchoolSettings>();
  // Added when the entity has none, so the methods below use the status without a null check,
  // unlike the settings and the text components.
  status = entity->GetOrAdd<SchoolStatusComponent>();
}

void School::PrimeInitialization() {
  EntitiesListController::PrimeInitialization();
  // The point and reserve methods dereference this pointer unchecked, so they may be called only
  // after this step.
  reservedExpanses = e->GetOrCreate<ReservedExpanses>();
  StudyStatGameEffect::SetSchoolPointsReader(&Study::SchoolPointsOf);
}

void School::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<School>(shared_from_this()));
}

std::string School::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string School::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

bool School::IsActivated() const { return IMechanicExtensions::IsActivated(*this); }

std::int32_t School::ReservedAP() const { return reservedExpanses->ReservedAP(); }

std::int32_t School::ReservedMoney() const { return reservedExpanses->ReservedMoney(); }

// With a rate of 3, two reserved action points give 6 school points; without settings the total is
// 0.
std::int32_t School::TotalSchoolPoints() const { return ReservedAP() * (settings ? settings->schoolPointRate : 0); }

// Counts all studies, not just this year's, so points left on a study of another year would still
// reduce what is available.
std::int32_t School::UsedSchoolPoints() const {
  std::int32_t used = 0;
  for (const auto& study : elements) used += study->CurrentSchoolPoints();
  return used;
}

std::int32_t School::AvailableSchoolPoints() const { return TotalSchoolPoints() - UsedSchoolPoints(); }

// With a minimum age of 6, a hero of 8 gives 2, the third entry of the listed years. A younger
// hero gives a negative index, for which the status component returns no year.
std::int32_t School::CurrentSchoolYearIndex() const {
  const auto hero = GameManagers::Find<Hero>();
  const auto gameplay = GameplaySettings::Current();
  if (!hero || !gameplay) return -1;
  return hero->Age() - gameplay->SchoolMinAge();
}

std::vector<std::shared_ptr<Study>> School::AvailableStudies() const { return StudiesOfYear(CurrentSchoolYearIndex()); }

std::vector<std::shared_ptr<Study>> School::YearEndStudies() const {
  return status->endedYearIndex < 0 ? AvailableStudies() : StudiesOfYear(status->endedYearIndex);
}

// An id that matches no study is logged and skipped, so the result can be shorter than the year's
// list and positions in the two need not agree.
std::vector<std::shared_ptr<Study>> School::StudiesOfYear(std::int32_t index) const {
  std::vector<std::shared_ptr<Study>> studies;
  const SchoolYear* year = status->Year(index);
  if (!year) return studies;
  for (const StudyInfo& info : year->studies) {
    if (auto study = GetElementById(info.id))
      studies.push_back(std::move(study));
    else
      platform::Log::Error("The school year " + std::to_string(index) + " lists '" + info.id + "', which is no study of " + ToString());
  }
  return studies;
}

const std::string& School::SchoolYearEndEventId() const {
  static const std::string none;
  return settings ? settings->schoolYearEndEventId : none;
}

std::shared_ptr<GameEvent> School::SchoolYearEndEvent() const {
  const auto catalog = GameManagers::Find<GameEventsManager>();
  return catalog ? catalog->GetElementById(SchoolYearEndEventId()) : nullptr;
}

// The reserve is asked about the new total, not the step, just as ReserveAP is given a total.
bool School::CanAdd1AP() const { return IsActivated() && reservedExpanses->CanReserveAP(ReservedAP() + 1); }

bool School::CanRemove1AP() const { return IsActivated() && ReservedAP() > 0; }

void School::Add1AP() {
  if (!CanAdd1AP()) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  reservedExpanses->ReserveAP(ReservedAP() + 1);
}

void School::Remove1AP() {
  if (!CanRemove1AP()) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  reservedExpanses->ReserveAP(ReservedAP() - 1);
  // The reserve is lowered first, so the excess is measured against the new total. At a rate of 3,
  // going from 3 action points to 2 with all 9 points used leaves 9 - 6 = 3 passes. Each pass
  // takes one point and searches from the back again, so the last study is emptied before an
  // earlier one is touched.
  for (std::int32_t excess = UsedSchoolPoints() - TotalSchoolPoints(); excess > 0; --excess) {
    for (auto study = elements.rbegin(); study != elements.rend(); ++study) {
      if ((*study)->CurrentSchoolPoints() <= 0) continue;
      (*study)->Remove1SchoolPoint();
      break;
    }
  }
}

bool School::CanAdd1SchoolPoint(const Study& study) const {
  return IsActivated() && AvailableSchoolPoints() > 0 && study.CanAdd1SchoolPoint();
}

bool School::CanRemove1SchoolPoint(const Study& study) const { return IsActivated() && study.CanRemove1SchoolPoint(); }

void School::Add1SchoolPoint(Study& study) {
  if (!CanAdd1SchoolPoint(study)) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  study.Add1SchoolPoint();
}

void School::Remove1SchoolPoint(Study& study) {
  if (!CanRemove1SchoolPoint(study)) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  study.Remove1SchoolPoint();
}

// Covers the studies of every year, because UsedSchoolPoints counts them all.
void School::ResetAllSchoolPoints() {
  for (const auto& study : elements) study->ResetSchoolPoints();
}

platform::Observable<platform::Unit> School::OnSchoolPointsChanged(bool notifyCurrent) const {
  // The lambda captures copies of the list and the reserve pointer instead of this school, so
  // studies added later are not followed by an observable made earlier.
  const std::vector<std::shared_ptr<Study>> studies = elements;
  const std::shared_ptr<ReservedExpanses> reserve = reservedExpanses;
  return platform::Observable<platform::Unit>::Create([studies, reserve, notifyCurrent](const platform::Observable<platform::Unit>::ObserverPtr& observer) {
    const auto all = std::make_shared<platform::CompositeDisposable>();
    const auto forward = [observer](const auto&) { observer->OnNext(platform::Unit{}); };
    for (const auto& study : studies) all->Add(study->OnSchoolPointsChanged(false).Subscribe(forward));
    // Only the hero's stream receives notifyCurrent; passing it to the studies and the reserve too
    // would repeat the first notice.
    if (const auto hero = GameManagers::Find<Hero>()) all->Add(hero->OnMoneyOrAPChanged(notifyCurrent).Subscribe(forward));
    if (reserve) all->Add(reserve->OnMoneyOrAPChanged(false).Subscribe(forward));
    return platform::Disposable(all);
  });
}

void School::OnTurnEnd() {
  if (!IsActivated()) return;
  const std::int32_t index = CurrentSchoolYearIndex();
  // Points are matched by study id. A year outside the list records nothing, yet its index is
  // still stored and the end event still queued.
  if (SchoolYear* year = status->Year(index)) {
    for (const auto& study : StudiesOfYear(index))
      if (StudyInfo* info = year->Find(study->Id())) info->schoolPoints = study->CurrentSchoolPoints();
  }
  // The event may be shown only after the hero has aged: it applies the year recorded here.
  status->endedYearIndex = index;
  if (const std::string& eventId = SchoolYearEndEventId(); !eventId.empty()) {
    if (const auto queue = GameEventsQueueLookup::Find())
      queue->EnqueueEventFor(eventId, e, {});
    else
      platform::Log::Error("No game-event queue for the school year's end event '" + eventId + "'");
  }
  // The studies keep their own points here; they are cleared at the next OnTurnStart within school
  // age.
  reservedExpanses->SpendAllReserves();
}

void School::OnTurnStart() {
  const auto gameplay = GameplaySettings::Current();
  if (!gameplay || !gameplay->IsSchoolAge()) return;
  // Clearing comes first because ReapplyLastYear adds points one by one on top of what a study
  // already has.
  ResetAllSchoolPoints();
  const std::int32_t index = CurrentSchoolYearIndex();
  // The first year, index 0, has no predecessor, so its studies simply start at zero.
  const SchoolYear* lastYear = index > 0 ? status->Year(index - 1) : nullptr;
  if (!lastYear) return;
  for (const auto& study : AvailableStudies())
    if (const StudyInfo* info = lastYear->Find(study->Id())) ReapplyLastYear(*study, info->schoolPoints);
}

// Reserves an action point only when the points so far are used up. From an empty reserve at a
// rate of 3, a study with 4 points last year reserves one action point, takes 3 points, reserves a
// second and takes the fourth, leaving 2 for the next study. A refusal ends the work for this
// study only; the caller goes on to the next.
void School::ReapplyLastYear(Study& study, std::int32_t points) {
  for (std::int32_t i = 0; i < points; ++i) {
    if (UsedSchoolPoints() == TotalSchoolPoints()) {
      if (!CanAdd1AP()) return;
      Add1AP();
    }
    if (!CanAdd1SchoolPoint(study)) return;
    Add1SchoolPoint(study);
  }
}

}  // namespace project
