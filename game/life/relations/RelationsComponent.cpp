/*
 * Keeps, per relation id, a shared set of entity ids, and answers both ways: from a relation to
 * its members and from an entity to its relation. The entries are a vector searched linearly, so
 * order is kept and the first match wins. Only ids are stored; entities and relation kinds are
 * looked up when asked for, so a lookup can come back empty although the id is still registered.
 * Saving and loading keep the order of the entries.
 */
#include "game/life/relations/RelationsComponent.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityIdCollections.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Creature.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace project {

std::shared_ptr<core::EntityIdSet> RelationsComponent::Find(const std::string& relationId) const {
  for (const auto& [id, set] : references)
    if (id == relationId) return set;
  return nullptr;
}

// The caller gets the registry's own set, so changes to it are changes to the registry. The shared
// pointer stays valid when the vector grows, but after a LoadBinary it points to a set the
// registry no longer uses.
std::shared_ptr<core::EntityIdSet> RelationsComponent::GetOrCreateContextReferences(const std::string& relationId) {
  if (auto present = Find(relationId)) return present;
  return references.emplace_back(relationId, std::make_shared<core::EntityIdSet>()).second;
}

void RelationsComponent::AddMultiRef(const core::Entity* entity, const std::string& relationId) {
  if (!entity) return;
  // Add answers false for an id already present; that is logged and the set is left as it was.
  if (!GetOrCreateContextReferences(relationId)->Add(entity->Id()))
    platform::Log::Error(fmt::format("Уже есть связь с контекстом {0} c {1} возможно это нормально", relationId, entity->ToString()));
}

void RelationsComponent::RemoveMultiRef(const core::Entity* entity, const std::string& relationId) {
  if (!entity) return;
  GetOrCreateContextReferences(relationId)->Remove(entity->Id());
}

// Emptied entries stay in place, so a relation that gets a member again keeps its old position.
void RelationsComponent::RemoveAllRefs(const core::Entity& entity) {
  for (const auto& entry : references) entry.second->Remove(entity.Id());
}

std::vector<core::EntityId> RelationsComponent::GetContextReferences(const std::string& relationId) const {
  const auto set = Find(relationId);
  return set ? set->Items() : std::vector<core::EntityId>{};
}

// Ids whose entity cannot be found are skipped, so the result may be shorter than the sets
// together; an entity held by two entries appears twice.
std::vector<std::shared_ptr<core::Entity>> RelationsComponent::GetAllEntities() const {
  std::vector<std::shared_ptr<core::Entity>> entities;
  for (const auto& entry : references)
    for (const core::EntityId& id : entry.second->Items())
      if (auto entity = core::EntityBindingsUtility::Entity(id)) entities.push_back(std::move(entity));
  return entities;
}

std::string RelationsComponent::RelationIdOf(const core::EntityId& id) const {
  for (const auto& [relationId, set] : references)
    if (set->Contains(id)) return relationId;
  return {};
}

// Null has three causes: no entry holds the creature, no relations manager is running, or the
// manager has no relation for the id. The creature must already have its entity.
std::shared_ptr<Relation> RelationsComponent::GetRelation(const Creature& creature) const {
  const std::string relationId = RelationIdOf(creature.GetEntity()->Id());
  if (relationId.empty()) return nullptr;
  const auto manager = GameManagers::Find<RelationsManager>();
  return manager ? manager->GetRelation(relationId) : nullptr;
}

void RelationsComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  // When the header call answers false, no entries follow it.
  if (!core::WriteGeneralCollectionData(writer, references.size(), context)) return;
  for (const auto& [relationId, set] : references) {
    writer.WriteString(relationId);
    core::WritePrimitivesCollection(writer, set->Items(), context);
  }
}

void RelationsComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  std::vector<Entry> loaded;
  const std::int32_t count = core::ReadCollectionLength(reader);
  for (std::int32_t i = 0; i < count; ++i) {
    std::string relationId = reader.ReadString();
    // Ids must be unique because Find stops at the first match: a second entry with the same id
    // would never be reached by it.
    for (const auto& entry : loaded)
      if (entry.first == relationId)
        throw platform::DuplicateKeyException(fmt::format("The relation {} appears twice in the relations", relationId));
    auto set = std::make_shared<core::EntityIdSet>();
    for (const core::EntityId& id : core::ReadEntityIdList(reader, context)) set->Add(id);
    loaded.emplace_back(std::move(relationId), std::move(set));
  }
  // Replaced only once everything has been read, so an exception midway leaves the present entries
  // untouched.
  references = std::move(loaded);
}

}  // namespace project
