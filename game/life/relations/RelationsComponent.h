#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {
class Entity;
}

namespace project {

class Creature;
class Relation;

// The hero's registry of relations: for each relation-kind id, the set of characters standing in it.
// Entries keep the order they were first made, and stay (empty) when their last member leaves.
class RelationsComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RelationsComponent;
  using Entry = std::pair<std::string, std::shared_ptr<core::EntityIdSet>>;

  RelationsComponent() = default;
  explicit RelationsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Nothing for no entity. An entity already in the set logs
  // "Уже есть связь с контекстом {0} c {1} возможно это нормально".
  void AddMultiRef(const core::Entity* entity, const std::string& relationId);
  // Nothing for no entity; the entry is made even when the entity was not in it.
  void RemoveMultiRef(const core::Entity* entity, const std::string& relationId);
  // Out of every set that holds it.
  void RemoveAllRefs(const core::Entity& entity);
  // The members of the entry; none without one.
  std::vector<core::EntityId> GetContextReferences(const std::string& relationId) const;
  // Every member of every set that still exists, in entry order.
  std::vector<std::shared_ptr<core::Entity>> GetAllEntities() const;
  // The kind of the first entry holding the creature, from the running game's relations manager.
  std::shared_ptr<Relation> GetRelation(const Creature& creature) const;
  // The id of the first entry holding the entity; empty when none does.
  std::string RelationIdOf(const core::EntityId& id) const;
  std::shared_ptr<core::EntityIdSet> GetOrCreateContextReferences(const std::string& relationId);
  const std::vector<Entry>& Entries() const { return references; }

  // An int32 number of entries; per entry its id, an int32 count and the tagged ids. An id read twice
  // raises DuplicateKeyException.
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

 private:
  std::shared_ptr<core::EntityIdSet> Find(const std::string& relationId) const;

  std::vector<Entry> references;
};

}  // namespace project
