/*
 * Draws the hero's yearly job offer and finds work for other characters, both from the vacancies
 * of all companies' careers. The offer is held twice, in the heroVacancies collection and as multi
 * references on the manager's entity, and the two must change together. After a load the
 * collection is rebuilt from the references. Each turn start drops the old offer before drawing a
 * new one.
 */
#include "game/events/jobs/JobsManager.h"

#include <algorithm>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/JobManagerSettings.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/RecordedReferences.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/turns/GameplaySettings.h"
#include "platform/core/EngineRandom.h"

namespace project {

namespace {

// A uniform whole number from min to max, both included.
int Between(int min, int max) { return max < min ? min : platform::EngineRandom::Range().Range(min, max + 1); }

}  // namespace

void JobsManager::SetEntity(const core::EntityPtr& entity) {
  EntitiesListController::SetEntity(entity);
  settings = entity->GetShared<JobManagerSettings>();
  // Made only once, so a repeated call keeps the same collection and whoever observes it.
  if (!heroVacancies) heroVacancies = std::make_shared<platform::ReactiveCollection<std::shared_ptr<Vacancy>>>();
}

void JobsManager::Initialize() {
  EntitiesListController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<JobsManager>(shared_from_this()));
}

void JobsManager::OnBeforeLoaded() {
  EntitiesListController::OnBeforeLoaded();
  // Emptied first, so that vacancies already in the collection are not listed twice after loading.
  heroVacancies->Clear();
  for (const auto& vacancy : RecordedReferences::Mains<Vacancy>(*e, core::TypeAlias::Vacancy))
    heroVacancies->Add(vacancy);
}

// Walks the tree anew at each call, ordered by company, then career, then rung; the result is a
// copy of the pointers that callers may change.
std::vector<std::shared_ptr<Vacancy>> JobsManager::AllVacancies() const {
  std::vector<std::shared_ptr<Vacancy>> all;
  for (const auto& company : elements)
    for (const auto& career : company->Elements())
      for (const auto& vacancy : career->Elements()) all.push_back(vacancy);
  return all;
}

std::vector<std::shared_ptr<Vacancy>> JobsManager::SimpleVacancies() const {
  std::vector<std::shared_ptr<Vacancy>> simple;
  for (const auto& vacancy : AllVacancies())
    if (vacancy->IsSimple()) simple.push_back(vacancy);
  return simple;
}

std::vector<std::shared_ptr<Vacancy>> JobsManager::ComplexVacancies() const {
  std::vector<std::shared_ptr<Vacancy>> complex;
  for (const auto& vacancy : AllVacancies())
    if (!vacancy->IsSimple()) complex.push_back(vacancy);
  return complex;
}

void JobsManager::RemoveFromOffer(const Vacancy& vacancy) {
  for (std::size_t i = 0; i < heroVacancies->Count(); ++i) {
    if ((*heroVacancies)[i].get() != &vacancy) continue;
    // The reference goes together with the list entry; if it stayed, OnBeforeLoaded would bring
    // the vacancy back into the offer.
    core::EntityReferenceUtility::RemoveMultiRef(*e, vacancy.GetEntity(), core::TypeAlias::Vacancy);
    heroVacancies->RemoveAt(i);
    // Leaving right after the removal matters, since the later entries have moved down and the
    // index no longer fits.
    return;
  }
}

void JobsManager::TryFindNewJob(Npc& npc) {
  std::vector<std::shared_ptr<Vacancy>> open;
  for (const auto& vacancy : AllVacancies())
    if (vacancy->CanGetJob(npc)) open.push_back(vacancy);
  // One vacancy is drawn from those that accept the character; when the draw yields nothing, the
  // character stays as before.
  if (const auto chosen = core::ArrayExtensions::RandomElement(open)) chosen->TryGetJob(npc, false);
}

void JobsManager::OnTurnStart() {
  // The old offer is withdrawn ahead of the early returns, so missing settings or a hero outside
  // job age leave an empty offer, not last year's.
  core::EntityReferenceUtility::RemoveAllMultiRefs(*e, core::TypeAlias::Vacancy);
  heroVacancies->Clear();
  if (!settings) return;
  // Nobody offers work to a hero too young or too old for it.
  const auto hero = GameManagers::Find<Hero>();
  const auto gameplay = GameplaySettings::Current();
  // The age rule applies only when both the hero and the gameplay settings are found; without
  // either, an offer is still drawn.
  if (hero && gameplay && !gameplay->IsJobAge(hero->Age())) return;
  // Between includes both ends, so 3 to 5 gives 3, 4 or 5, and it returns the minimum when the
  // range is reversed. A negative result becomes 0.
  const int total = std::max(0, Between(settings->minVacanciesPerTurn, settings->maxVacanciesPerTurn));
  // Simple vacancies are part of the total, not added to it. With a total of 4, a draw of 6 is cut
  // to 4 and leaves no complex ones, while a draw of 1 leaves 3.
  const int simple = std::clamp(Between(settings->minSimpleVacanciesPerTurn, settings->maxSimpleVacanciesPerTurn), 0, total);
  std::vector<std::shared_ptr<Vacancy>> offer = core::ArrayExtensions::ChooseRandomElements(SimpleVacancies(), simple);
  for (auto& vacancy : core::ArrayExtensions::ChooseRandomElements(ComplexVacancies(), total - simple)) offer.push_back(std::move(vacancy));
  for (const auto& vacancy : offer) {
    heroVacancies->Add(vacancy);
    // Stored under the alias that OnBeforeLoaded reads, so this year's offer can be restored from
    // the entity.
    core::EntityReferenceUtility::AddMultiRef(*e, vacancy->GetEntity(), core::TypeAlias::Vacancy);
  }
}

}  // namespace project
