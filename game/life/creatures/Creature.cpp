/*
 * Binds an entity's components to the behaviour creatures share. SetEntity lets generation fill a
 * new entity, then caches pointers to the components, so it must run before the accessors that
 * read them. Health decides life and death: FinishInitialization subscribes to it, OnHealth turns
 * a reading into a status, and SetStatus runs Die on the step to Dead before it publishes the
 * change. Turn starts apply effects chosen by age, and turn ends add a year.
 */
#include "game/life/creatures/Creature.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/IntelligenceStat.h"
#include "game/life/creatures/LuckStat.h"
#include "game/life/creatures/ManaStat.h"
#include "game/life/creatures/HeroEntity.h"
#include "game/life/generation/GenerationStrategiesSettings.h"
#include "game/life/generation/InvokerComponent.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/GameEffectsByIdLookup.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/social/SexOrientationsManager.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/BodyTypeManager.h"

namespace project {

namespace {
// RaceId returns a reference, so a creature without a race needs an empty string that outlives the
// call.
const std::string noText;
const SurnamePair noSurnamePair;
}  // namespace

void Creature::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // Generation must come before the lookups below: they then find what it made, whereas GetOrAdd
  // run earlier would have put default components in place. An entity initialized before keeps
  // what it has.
  if (FirstTimeInitialization())
    if (const auto generation = entity->GetShared<GenerationStrategiesSettings>()) {
      // The invoker is optional; generation gets null when the entity records none.
      const auto invoker = entity->Get<InvokerComponent>();
      generation->GenerateComponents(*entity, invoker ? core::EntityBindingsUtility::Entity(invoker->invoker) : nullptr);
    }
  happinessStat = entity->GetOrAdd<HappinessStat>();
  healthStat = entity->GetOrAdd<HealthStat>();
  intelligenceStat = entity->GetOrAdd<IntelligenceStat>();
  manaStat = entity->GetOrAdd<ManaStat>();
  // Luck, race and age are looked up but not added, so these pointers may stay null; Luck and Age
  // then read 0 and RaceId is empty.
  luckStat = entity->Get<LuckStat>();
  sexOrientationComponent = entity->GetOrAdd<SexOrientationComponent>();
  characterNameComponent = entity->GetOrAdd<CharacterNameComponent>();
  genderComponent = entity->GetOrAdd<GenderComponent>();
  raceComponent = entity->Get<RaceComponent>();
  ageStat = entity->Get<AgeStat>();
  avatarsInfoComponent = entity->GetOrAdd<AvatarsInfoComponent>();
  bodyTypeComponent = entity->GetOrAdd<BodyTypeComponent>();
  characterStatusComponent = entity->GetOrAdd<CharacterStatusComponent>();
  skillsProfileComponent = entity->GetOrAdd<SkillsProfileComponent>();
}

void Creature::FinishInitialization() {
  MainController::FinishInitialization();
  // The handler holds a weak pointer, so the subscription by itself does not keep the creature
  // alive.
  std::weak_ptr<Creature> self = std::dynamic_pointer_cast<Creature>(shared_from_this());
  const auto subscription = core::EcsReactiveExtensions::OnChanged<HealthStat>(*e, HealthStat::Alias, true)
                                .Subscribe([self](const core::Changed<HealthStat>& change) {
                                  if (const auto creature = self.lock()) creature->OnHealth(change.component->Current());
                                });
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

// Once Die has set the dead mark, health 30 still gives Dead, which SetStatus drops as unchanged.
// Without the mark, 30 gives Alive and 0 or less gives Dead.
void Creature::OnHealth(float current) {
  // NaN would fail the test against 0 and so kill the creature; such a reading is dropped and the
  // status stays.
  if (std::isnan(current)) return;
  // A modifier may lift a dead creature's health above 0; it stays dead all the same.
  SetStatus(current > 0 && !healthStat->IsDead() ? CharacterStatus::Alive : CharacterStatus::Dead);
}

const std::string& Creature::Name() const { return characterNameComponent->name; }
const std::string& Creature::Surname() const { return characterNameComponent->surname; }
std::string Creature::FullName() const { return characterNameComponent->FullName(); }
const SurnamePair& Creature::GetSurnamePair() const { return characterNameComponent->surnamePair; }
void Creature::SetName(const std::string& name) { characterNameComponent->name = name; }
// The form follows the gender held at this moment, so the gender has to be set first.
void Creature::SetSurname(const SurnamePair& pair) { characterNameComponent->SetSurname(pair, GetGender()); }
void Creature::SetGender(Gender gender) { genderComponent->gender = gender; }
// The entity must already have an AgeStat, since SetEntity does not add one.
void Creature::SetAge(int age) { ageStat->SetBase(age); }
void Creature::SetAvatars(const Avatars& avatars) { avatarsInfoComponent->SetAvatarId(avatars.Id()); }

Gender Creature::GetGender() const { return genderComponent->gender; }
std::string Creature::GenderName() const { return genderComponent->GenderName(); }
const std::string& Creature::RaceId() const { return raceComponent ? raceComponent->raceId : noText; }
std::shared_ptr<Race> Creature::GetRace() const { return raceComponent ? raceComponent->GetRace() : nullptr; }

// The 0 for a missing age goes on into what builds on it: AgeGroup gives "Age: 0-11", and Avatar
// asks for the picture at age 0.
int Creature::Age() const { return ageStat ? ageStat->Current() : 0; }
std::string Creature::AgeGroup() const { return AgeStat::AgeGroupOf(Age()); }
std::string Creature::AgeTextOld() const { return ageStat ? ageStat->AgeText() : std::string(); }

std::string Creature::AgeText() const {
  const auto keys = SharedWords::Keys();
  // Age 30 reads as the shared word for age, a colon and 30; without shared words the part before
  // the colon is empty.
  return fmt::format("{0}: {1}", keys ? keys->Age() : std::string(), Age());
}

std::shared_ptr<const platform::Picture> Creature::Avatar() const {
  const auto avatars = avatarsInfoComponent->GetAvatars();
  // The picture is chosen by the age at the time of the call, so a caller that keeps it must ask
  // again after a birthday.
  return avatars ? avatars->GetAvatar(Age()) : nullptr;
}

std::shared_ptr<const BodyType> Creature::GetBodyType() const {
  const auto manager = GameManagers::Find<BodyTypeManager>();
  return manager ? manager->GetBodyType(bodyTypeComponent->bodyTypeKind) : nullptr;
}

SexOrientation Creature::GetSexOrientation() const { return sexOrientationComponent->sexOrientation; }

std::string Creature::SexOrientationName() const {
  const auto manager = GameManagers::Find<SexOrientationsManager>();
  return manager ? manager->Name(GetSexOrientation(), GetGender()) : std::string();
}

float Creature::Luck() const { return luckStat ? static_cast<float>(luckStat->Current()) : 0.0f; }

std::shared_ptr<Relation> Creature::RelationToHero() const {
  const auto hero = HeroEntity::Find();
  // Either missing link, no hero or a hero without a relations controller, ends in null.
  const auto relations = hero ? hero->GetExisting<RelationsController>() : nullptr;
  return relations ? relations->GetRelation(*this) : nullptr;
}

void Creature::OnCreated() {
  // The effects come from settings shared by the entity; without them creation applies none.
  const auto turnSettings = e->GetShared<TurnSettings>();
  if (!turnSettings) return;
  for (const std::string& effectId : turnSettings->onCreatedGameEffects) GameEffectsByIdLookup::Calculate(effectId, e);
}

CharacterStatus Creature::Status() const { return characterStatusComponent->status; }

void Creature::SetStatus(CharacterStatus status) {
  // An unchanged status stops here, so repeated health readings publish nothing and Die does not
  // run again for a creature already Dead.
  if (characterStatusComponent->status == status) return;
  characterStatusComponent->status = status;
  // The status is stored before Die, so a health change made while dying that comes back through
  // OnHealth meets Dead and stops above. Die runs before the publishing, so listeners see a
  // creature whose death, overrides included, is already carried out.
  if (status == CharacterStatus::Dead) Die();
  core::EcsReactiveExtensions::PublishChanged(characterStatusComponent, *e);
}

const std::vector<SkillInfo>& Creature::skillInfos() const { return skillsProfileComponent->skillInfos; }
std::int32_t Creature::GetSkillLevel(const std::string& skillId) const { return skillsProfileComponent->GetSkillLevel(skillId); }
bool Creature::HasThisOrHigherSkillLevel(const SkillInfo& requirement) const {
  return skillsProfileComponent->HasThisOrHigherSkillLevel(requirement);
}

void Creature::AddSkillLevel(const std::string& skillId, std::int32_t valueToAdd) {
  skillsProfileComponent->AddSkillLevel(skillId, valueToAdd);
  // Published at each call, whatever amount was added.
  core::EcsReactiveExtensions::PublishChanged(skillsProfileComponent, *e);
}

// Only the base health is set here; the status and Die are reached through the health
// subscription, OnHealth and SetStatus, so that subscription must exist.
void Creature::Kill() { healthStat->SetBase(0); }
// Counts from the base and not from Current, so a modifier is not folded into the real age: base
// 30 read as 32 becomes 31, not 33.
void Creature::IncreaseAge() { ageStat->SetBase(ageStat->Base() + 1); }

// This mark is what stops OnHealth from making the creature Alive again, so an override has to
// call this version too.
void Creature::Die() { healthStat->SetDead(true); }

void Creature::OnTurnStart() {
  const auto turnSettings = e->GetShared<TurnSettings>();
  if (!turnSettings) return;
  // The age is read once, before the first effect, so an effect that changes it does not alter
  // which effects this turn applies.
  for (const std::string& effectId : turnSettings->GetStartGameEffects(Age())) GameEffectsByIdLookup::Calculate(effectId, e);
}

// The year is added after the turn: one that starts at 17 applies the effects for 17, and the next
// starts at 18.
void Creature::OnTurnEnd() { IncreaseAge(); }

}  // namespace project
