#include "game/life/creatures/Hero.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/analytics/AnalyticsUtility.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "game/life/creatures/IAppliedBuffs.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/GameManagers.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/relations/RelationsManager.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"
#include "platform/analytics/Analytics.h"
#include "game/life/social/SexComponent.h"
#include "platform/core/Log.h"

namespace project {

void Hero::SetEntity(const core::EntityPtr& entity) {
  Character::SetEntity(entity);
  karmaStat = entity->GetOrAdd<KarmaStat>();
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
}

void Hero::OnTurnStart() {
  Character::OnTurnStart();
  if (appliedBuffs) {
    appliedBuffs->OnTurnStart();
    if (const auto turnSettings = e->GetShared<TurnSettings>())
      for (const std::string& buffId : turnSettings->GetStartBuffs(Age())) appliedBuffs->StartBuff(buffId, e);
  }
}

void Hero::OnTurnEnd() {
  actionPoints->RestoreApToMax();
  if (appliedBuffs) appliedBuffs->OnTurnEnd();
  Character::OnTurnEnd();
}

bool Hero::IsMagicWorldDiscovered() const { return magicWorldDiscoveredComponent->isMagicWorldDiscovered; }

void Hero::DiscoverMagicWorld(bool isDiscover) {
  if (isDiscover) platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent("MagicWorldDiscovered", AgeGroup()));
  magicWorldDiscoveredComponent->isMagicWorldDiscovered = isDiscover;
  core::EcsReactiveExtensions::PublishChanged(magicWorldDiscoveredComponent, *e);
}

void Hero::Initialize() {
  Character::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Hero>(shared_from_this()));
}

void Hero::HaveSexWith(core::Entity& partner) {
  sexComponent->HaveSexWith(partner);
  const auto character = partner.Type() == core::TypeAlias::None
                             ? nullptr
                             : std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::MainController(partner));
  if (!character) {
    platform::Log::Error("Something went wrong");
    return;
  }
  const auto partnerRelation = relations->GetRelation(*character);
  const auto catalogue = GameManagers::Find<RelationsManager>();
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
  std::weak_ptr<Hero> self = std::dynamic_pointer_cast<Hero>(shared_from_this());
  const auto subscription = session->OnSessionState(core::SessionState::InGame, true)
                                .Take(1)
                                .Subscribe([self](const core::Changed<core::SessionStateComponent>&) {
                                  if (const auto hero = self.lock()) hero->Die();
                                });
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

bool Hero::HasSexWith(const core::Entity& partner) const { return sexComponent->HasSexWith(partner); }

bool Hero::IsAdultered(const core::Entity& entity) const { return sexComponent->IsAdultered(entity); }

std::vector<core::EntityPtr> Hero::SexPartners() const { return sexComponent->Partners(); }

void Hero::Die() {
  Character::Die();
  platform::Log::Info("Game over.");
}

}  // namespace project
