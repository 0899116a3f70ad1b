/*
 * Creates the owner's starting relatives, moves creatures between relations and finds the
 * characters related to the owner. The registry component on the owner's entity holds the data;
 * this controller adds the rules around it, such as one relation per creature, the family surname
 * and the analytics event. Queries go from registry ids to entities to their controllers, dropping
 * whatever does not resolve, and the NPC queries filter that result further. SetEntity has to come
 * first, as it fetches the registry that almost every other method uses.
 */
#include "game/life/relations/RelationsController.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/analytics/RelationEvent.h"
#include "game/life/creatures/Character.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/Npc.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationTypeExtensions.h"
#include "game/life/relations/RelationsComponent.h"
#include "game/life/relations/RelationsGenerationSettings.h"
#include "game/life/relations/RelationsManager.h"
#include "platform/core/Log.h"

namespace project {

void RelationsController::SetEntity(const core::EntityPtr& entity) {
  EntityController::SetEntity(entity);
  // May be null for an owner without generation settings, and then GenerateRelations does nothing;
  // the registry on the next line is added when missing.
  relationsGenerationSettings = entity->GetShared<RelationsGenerationSettings>();
  relationsComponent = entity->GetOrAdd<RelationsComponent>();
}

void RelationsController::Initialize() {
  EntityController::Initialize();
  // Stays empty when the entity's main controller is not a Character; new relatives then keep the
  // surname they were generated with.
  character = std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::ExistingMainController(*e));
}

void RelationsController::GenerateRelations() {
  if (!relationsGenerationSettings) return;
  for (const RelationInfo& info : relationsGenerationSettings->relations) CreateAndInitCharacter(info);
}

// The steps are ordered: surname and relation are in place before OnCreated runs, so whatever it
// triggers can already see them. A creature that could not be generated is logged and gives null,
// and GenerateRelations goes on with the next one.
std::shared_ptr<Creature> RelationsController::CreateAndInitCharacter(const RelationInfo& info) {
  const auto creatures = GameManagers::Find<CreaturesManager>();
  const auto creature = creatures ? creatures->GenerateCreature(info.characterId, e) : nullptr;
  if (!creature) {
    platform::Log::Error(info.characterId + " was not created.");
    return nullptr;
  }
  const auto relations = GameManagers::Find<RelationsManager>();
  const auto relation = relations ? relations->GetRelation(info.relationId) : nullptr;
  // The type must equal Family exactly: a kind that is Family and Friends (1 + 2 = 3) does not
  // pass on the surname. An unknown relation id skips only the surname; the creature is still
  // registered under that id.
  if (const auto owner = character.lock(); owner && relation && relation->GetRelationType() == RelationType::Family)
    creature->SetSurname(owner->GetSurnamePair());
  SetRelation(*creature, info.relationId);
  creature->OnCreated();
  return creature;
}

void RelationsController::SetRelation(Creature& target, const std::string& relationId) {
  // The owner cannot stand in a relation to itself.
  if (target.GetEntity() == e) {
    platform::Log::Error("Something went wrong");
    return;
  }
  // Read before the removal below, after which the registry no longer knows the old relation.
  const auto previous = GetRelation(target);
  // Leaves the target in one set at most: a friend who becomes a spouse leaves the friend set
  // first. It also keeps AddMultiRef from logging a duplicate when the same relation is set again.
  relationsComponent->RemoveAllRefs(*target.GetEntity());
  relationsComponent->AddMultiRef(target.GetEntity().get(), relationId);

  // Held weakly: the subscription lives with the target's entity.
  const std::weak_ptr<core::Entity> owner = e;
  const std::weak_ptr<RelationsComponent> registry = relationsComponent;
  const auto subscription =
      core::EcsReactiveExtensions::OnChanged<CharacterStatusComponent>(*target.GetEntity(), CharacterStatusComponent::Alias, true)
          .Subscribe([owner, registry](const core::Changed<CharacterStatusComponent>&) {
            // A change of the target's status is passed on as a change of the owner's registry, so
            // observers of the relations hear of it too. Either pointer may have expired, as the
            // target can outlive the owner.
            const auto entity = owner.lock();
            const auto component = registry.lock();
            if (entity && component) core::EcsReactiveExtensions::PublishChanged(component, *entity);
          });
  core::EcsDisposableExtensions::AddToEntity(subscription, *target.GetEntity());

  // Null when the manager does not know the new id; the relation is then registered but no event
  // is sent. The event carries an empty previous id for a creature that had no relation.
  const auto current = GetRelation(target);
  if (current && current->IsSendAppearanceToAnalytics()) RelationEvent(current->Id(), previous ? previous->Id() : "").AutoLog();
}

// Ids without an entity, and entities whose main controller is not a Character, are left out, so
// positions in the result do not match those in ids.
std::vector<std::shared_ptr<Character>> RelationsController::Resolve(const std::vector<core::EntityId>& ids) const {
  std::vector<std::shared_ptr<Character>> characters;
  for (const core::EntityId& id : ids) {
    const auto entity = core::EntityBindingsUtility::Entity(id);
    if (!entity) continue;
    if (auto each = std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::MainController(*entity)))
      characters.push_back(std::move(each));
  }
  return characters;
}

std::vector<std::shared_ptr<Character>> RelationsController::GetCharacters(const std::string& relationId) const {
  return Resolve(relationsComponent->GetContextReferences(relationId));
}

// Goes through the manager's relations of the type, in the manager's order, and joins the members
// of each; without a manager the result is empty.
std::vector<std::shared_ptr<Character>> RelationsController::GetCharacters(RelationType type) const {
  std::vector<std::shared_ptr<Character>> characters;
  const auto relations = GameManagers::Find<RelationsManager>();
  if (!relations) return characters;
  for (const auto& relation : relations->GetRelations(type))
    for (auto& each : GetCharacters(relation->Id())) characters.push_back(std::move(each));
  return characters;
}

// Reads the registry's entries directly, so it needs no manager and also includes members
// registered under an id the manager does not know.
std::vector<std::shared_ptr<Character>> RelationsController::GetCharacters() const {
  std::vector<core::EntityId> ids;
  for (const auto& entry : relationsComponent->Entries()) ids.insert(ids.end(), entry.second->begin(), entry.second->end());
  return Resolve(ids);
}

namespace {

// The cast gives null for characters that are not NPCs, which drops them. With aliveOnly, Dead is
// the one status left out.
std::vector<std::shared_ptr<Npc>> NpcsAmong(const std::vector<std::shared_ptr<Character>>& characters, bool aliveOnly) {
  std::vector<std::shared_ptr<Npc>> npcs;
  for (const auto& each : characters)
    if (auto npc = std::dynamic_pointer_cast<Npc>(each); npc && !(aliveOnly && npc->Status() == CharacterStatus::Dead))
      npcs.push_back(std::move(npc));
  return npcs;
}

}  // namespace

std::vector<std::shared_ptr<Npc>> RelationsController::GetNpcs(RelationType type) const { return NpcsAmong(GetCharacters(type), false); }

std::vector<std::shared_ptr<Npc>> RelationsController::GetAliveNpcs(const std::string& relationId) const {
  return NpcsAmong(GetCharacters(relationId), true);
}

std::vector<std::shared_ptr<Npc>> RelationsController::GetAliveNpcs() const { return NpcsAmong(GetCharacters(), true); }

std::shared_ptr<Relation> RelationsController::GetRelation(const Creature& creature) const { return relationsComponent->GetRelation(creature); }

// Counts characters that resolve, not registered ids: a relation whose members no longer exist
// gives false.
bool RelationsController::HasRelation(RelationType type) const { return !GetCharacters(type).empty(); }

bool RelationsController::HasRelation(const std::string& relationId) const { return !GetCharacters(relationId).empty(); }

// One shared flag is enough: a kind of Family and Friends (3) matches Friends, as 3 & 2 = 2. None
// has no flags, so asking for it gives false for everyone.
bool RelationsController::IsInRelation(const Character& each, RelationType type) const {
  const auto relation = GetRelation(each);
  return relation && RelationTypeExtensions::OfType(relation->GetRelationType(), type);
}

// Goes through the manager's relation, not the bare registry id, so it is false without a manager
// even when the registry holds the character under relationId.
bool RelationsController::IsInRelation(const Character& each, const std::string& relationId) const {
  const auto relation = GetRelation(each);
  return relation && relation->Id() == relationId;
}

}  // namespace project
