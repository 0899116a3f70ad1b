/*
 * Runs the player's character on top of Character: it gathers the hero's parts, drives the yearly
 * duties and ends the game on death. SetEntity caches components and PrimeInitialization fetches
 * controllers; both must run before the turn methods and HaveSexWith, which use actionPoints,
 * sexComponent and relations unchecked. Each turn passes to the buffs and the job, and its end
 * also to the households. Changes to the sex record and the magic world flag are published on the
 * entity after they are written.
 */
#include "game/life/creatures/Hero.h"

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/analytics/AnalyticsUtility.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/screens/HideUiState.h"
#include "framework/ui/screens/ShowUiElements.h"
#include "framework/ui/screens/UiManager.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "game/life/pets/PetsController.h"
#include "game/life/ITurnBased.h"
#include "game/life/analytics/HeroStatusEvent.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/HouseholdIdsComponent.h"
#include "game/life/creatures/IAppliedBuffs.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/GameManagers.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/relations/RelationsManager.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"
#include "platform/analytics/Analytics.h"
#include "game/life/social/SexComponent.h"
#include "platform/core/Log.h"
#include "platform/reactive/CompositeDisposable.h"

namespace project {

// The household ids are only looked up, not added, so that field can stay null and OnAfterCreated
// checks it. The other three are added when absent, which lets later methods use them without a
// check.
void Hero::SetEntity(const core::EntityPtr& entity) {
  Character::SetEntity(entity);
  karmaStat = entity->GetOrAdd<KarmaStat>();
  householdIdsComponent = entity->GetShared<HouseholdIdsComponent>();
  sexComponent = entity->GetOrAdd<SexComponent>();
  magicWorldDiscoveredComponent = entity->GetOrAdd<MagicWorldDiscoveredComponent>();
}

void Hero::PrimeInitialization() {
  Character::PrimeInitialization();
  relations = e->GetOrCreate<RelationsController>();
  actionPoints = e->GetOrCreate<HeroActionPointsController>();
  // The buffs' controller class is registered by the game events' layer, when it is in the game.
  if (core::TypeUtilities::GetTypeForAlias(core::TypeAlias::AppliedBuffsController))
    appliedBuffs = std::dynamic_pointer_cast<IAppliedBuffs>(
        core::EntityBindingsUtility::GetOrCreateController(*e, core::TypeAlias::AppliedBuffsController));
  petsController = e->GetOrCreate<PetsController>();
  // The inventory's class is registered by the game events' layer, when it is in the game.
  if (core::TypeUtilities::GetTypeForAlias(core::TypeAlias::Inventory))
    core::EntityBindingsUtility::GetOrCreateController(*e, core::TypeAlias::Inventory);
}

// Running buffs tick before the age's start buffs are added, so a buff started here gets no tick
// from this call in the same turn. Without a buffs controller the start buffs are skipped too.
void Hero::OnTurnStart() {
  Character::OnTurnStart();
  if (appliedBuffs) {
    appliedBuffs->OnTurnStart();
    if (const auto turnSettings = e->GetShared<TurnSettings>())
      for (const std::string& buffId : turnSettings->GetStartBuffs(Age())) appliedBuffs->StartBuff(buffId, e);
  }
  // Out of job age, the job's year start retires the hero.
  if (const auto job = CurrentJobDuties()) job->OnTurnStart();
}

// The creature's own step comes last because it raises the age: a hero who is 17 during the year
// is still 17 while buffs, job and households close it, and turns 18 only afterwards.
void Hero::OnTurnEnd() {
  actionPoints->RestoreApToMax();
  if (appliedBuffs) appliedBuffs->OnTurnEnd();
  if (const auto job = CurrentJobDuties()) job->OnTurnEnd();
  // A slot without a household, or whose controller is not turn based, gives null from the cast
  // and is passed over.
  for (const core::TypeAlias slot : HouseholdSlots)
    if (const auto household = std::dynamic_pointer_cast<ITurnBased>(Household(slot))) household->OnTurnEnd();
  Character::OnTurnEnd();
}

core::MainControllerPtr Hero::Household(core::TypeAlias slot) const {
  const core::EntityPtr household = core::EntityReferenceUtility::GetRef(*e, slot);
  return household ? core::EntityBindingsUtility::MainController(*household) : nullptr;
}

void Hero::OnAfterCreated() {
  Character::OnAfterCreated();
  if (!householdIdsComponent) return;
  const auto dimension = core::DimensionsUtility::GetDimension(*e);
  for (const core::TypeAlias slot : HouseholdSlots) {
    const std::string& id = householdIdsComponent->IdFor(slot);
    // An empty id and a blueprint that yields no controller end the same way: the error is logged
    // and the remaining slots are still filled.
    const core::MainControllerPtr household = id.empty() ? nullptr : core::ECF::CreateWithEntityBuilder(id, dimension);
    if (!household) {
      platform::Log::Error("No household blueprint '" + id + "' for " + ToString());
      continue;
    }
    // Both references are set before Initialize, so the household can already reach its owner, and
    // the hero its household, while it initializes.
    core::EntityReferenceUtility::AddRef(*e, household->GetEntity(), slot);
    core::EntityReferenceUtility::AddRef(*household->GetEntity(), e, core::TypeAlias::Owner);
    household->Initialize();
  }
}

platform::Observable<platform::Unit> Hero::OnMoneyOrAPChanged(bool notifyCurrent) const {
  // The lambda holds the entity rather than this, so the observable stays usable even if it
  // outlives the controller.
  const core::EntityPtr entity = e;
  return platform::Observable<platform::Unit>::Create([entity, notifyCurrent](const platform::Observable<platform::Unit>::ObserverPtr& observer) {
    if (!entity) return platform::Disposables::Empty();
    const auto both = std::make_shared<platform::CompositeDisposable>();
    both->Add(core::EcsReactiveExtensions::OnChanged<MoneyStat>(*entity, MoneyStat::Alias, notifyCurrent)
                  .Subscribe([observer](const core::Changed<MoneyStat>&) { observer->OnNext(platform::Unit{}); }));
    // Always false here, so notifyCurrent leads to one initial notice from the money and not a
    // second one from the action points.
    both->Add(core::EcsReactiveExtensions::OnChanged<ActionPointsStat>(*entity, ActionPointsStat::Alias, false)
                  .Subscribe([observer](const core::Changed<ActionPointsStat>&) { observer->OnNext(platform::Unit{}); }));
    // Disposing the returned handle ends both subscriptions together.
    return platform::Disposable(both);
  });
}

bool Hero::IsMagicWorldDiscovered() const { return magicWorldDiscoveredComponent->isMagicWorldDiscovered; }

// The former value is not compared, so a second call with true reports and announces again.
void Hero::DiscoverMagicWorld(bool isDiscover) {
  if (isDiscover) platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent("MagicWorldDiscovered", AgeGroup()));
  magicWorldDiscoveredComponent->isMagicWorldDiscovered = isDiscover;
  core::EcsReactiveExtensions::PublishChanged(magicWorldDiscoveredComponent, *e);
}

// The announcement waits until the base initialization is done, so listeners receive a hero whose
// controllers are in place.
void Hero::Initialize() {
  Character::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Hero>(shared_from_this()));
}

void Hero::HaveSexWith(core::Entity& partner) {
  sexComponent->HaveSexWith(partner);
  // An entity without a type is not asked for a main controller and goes straight to the error
  // branch.
  const auto character = partner.Type() == core::TypeAlias::None
                             ? nullptr
                             : std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::MainController(partner));
  if (!character) {
    platform::Log::Error("Something went wrong");
    return;
  }
  const auto partnerRelation = relations->GetRelation(*character);
  const auto catalogue = GameManagers::Find<RelationsManager>();
  // A partner with no relation to the hero counts as not adulterable. For example, a stranger
  // marks everyone held in an adulterable relation, while a partner in such a relation marks
  // nobody.
  if (catalogue && !(partnerRelation && partnerRelation->IsAdulterable()))
    for (const auto& relation : catalogue->AllRelations())
      if (relation->IsAdulterable())
        for (const auto& cheatedOn : relations->GetCharacters(relation->Id())) sexComponent->AdultereTo(*cheatedOn->GetEntity());
  core::EcsReactiveExtensions::PublishChanged(sexComponent, *e);
}

void Hero::OnBeforeLoaded() {
  Character::OnBeforeLoaded();
  if (Status() != CharacterStatus::Dead) return;
  const auto session = core::RunningSession::Controller();
  if (!session) return;
  // The weak pointer keeps the subscription from holding the hero alive; if the hero is gone when
  // the state arrives, nothing happens.
  std::weak_ptr<Hero> self = std::dynamic_pointer_cast<Hero>(shared_from_this());
  // The true argument also delivers the present state, which covers a session already in the game.
  // Take(1) limits this to one death, however often the state is entered later.
  const auto subscription = session->OnSessionState(core::SessionState::InGame, true)
                                .Take(1)
                                .Subscribe([self](const core::Changed<core::SessionStateComponent>&) {
                                  if (const auto hero = self.lock()) hero->Die();
                                });
  // Tied to the entity, so the wait does not depend on a local handle that ends with this method.
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

bool Hero::HasSexWith(const core::Entity& partner) const { return sexComponent->HasSexWith(partner); }

bool Hero::IsAdultered(const core::Entity& entity) const { return sexComponent->IsAdultered(entity); }

std::vector<core::EntityPtr> Hero::SexPartners() const { return sexComponent->Partners(); }

void Hero::Die() {
  // Once per life: a loaded dead hero dies again for its screens, not for its report.
  const bool alreadyDead = GetHealthStat() && GetHealthStat()->IsDead();
  if (!alreadyDead) HeroStatusEvent(HeroStatusEventContext::Death).AutoLog();
  // This marks the health dead, so alreadyDead has to be read before it; read afterwards, it would
  // be true for a first death as well and the report would be lost.
  Character::Die();
  platform::Log::Info("Game over.");
  ShowResults();
}

void Hero::ShowResults() {
  // A life played without screens (the headless driver) ends without them.
  if (!core::UiManager::Instance()) return;
  using core::UiElementType;
  // The hiding states are listed before the showing ones, so the old screens are dismissed before
  // the results are brought up.
  core::SequenceSSM::CreateAndRun({
      std::make_shared<core::HideUiState>(UiElementType::Loading),
      std::make_shared<core::HideUiState>(UiElementType::InGameScreens),
      std::make_shared<core::ShowUiElements>(UiElementType::HeroShortInfo),
      std::make_shared<core::ShowUiElements>(UiElementType::Notifications),
      std::make_shared<core::ShowUiElements>(UiElementType::Results),
  });
}

}  // namespace project
