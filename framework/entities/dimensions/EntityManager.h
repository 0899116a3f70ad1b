#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/foundation/registry/TypeAliasEqualityComparer.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// The entities of one dimension: hands out guids (from 10000, never reused) and indexes the entities by
// guid in adding order, by type alias, and by alias for entities flagged unique.
// Saved as int32 counter, int32 count, then each entity's body.
class EntityManager final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntityManager;
  static constexpr std::int32_t FirstGuid = 10000;
  // Keys of the filter that a Custom serialization context carries as a CustomSaveFilter.
  static constexpr std::string_view ExceptTypes = "ExceptTypes";
  static constexpr std::string_view StripToTypes = "StripToTypes";
  // The additional context of a filtered save: a key above mapped to a std::vector<TypeAlias>.
  using CustomSaveFilter = std::map<std::string, std::any, std::less<>>;

  EntityManager() = default;
  explicit EntityManager(BlankTag) : entityIdCounter_(0) {}

  int EntitiesCount() const { return static_cast<int>(ordered_.size()); }
  std::int32_t EntityIdCounter() const { return entityIdCounter_; }

  // Gives the entity the next guid. A guid already present or a second unique entity of one alias
  // raises DuplicateKeyException and changes nothing.
  void AddEntity(const EntityPtr& entity);
  void AddEntityWithExistingGuid(const EntityPtr& entity);
  // Removes the entity from every index; its controllers are not touched. An entity that is not the one
  // held under its guid is left alone.
  void DestroyEntity(const Entity& entity);
  void RemoveAllEntities(TypeAlias type) const;

  EntityPtr GetEntityById(std::int32_t guid) const;
  // The unique entity of the alias.
  EntityPtr GetEntityByType(TypeAlias alias) const;
  // A copy of the type's list in adding order; empty for a type never seen.
  std::vector<EntityPtr> GetEntitiesByType(TypeAlias alias) const;
  // The aliases that ever had an entity, in the order they first appeared.
  std::vector<TypeAlias> AllEntityTypes() const;
  std::vector<EntityPtr> GetAllEntities() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  struct Held {
    EntityPtr entity;
    // Where the entity was filed when it came, so it leaves the same lists even if its type changed.
    TypeAlias filedType;
    bool filedUnique;
  };

  // Where the guid is or belongs in byGuid_.
  struct GuidSlot {
    std::int32_t guid;
    std::uint32_t position;  // in ordered_
  };
  std::vector<GuidSlot>::const_iterator FindSlot(std::int32_t guid) const;
  bool HasGuid(std::int32_t guid) const;

  void Insert(const EntityPtr& entity, TypeAlias type);
  std::vector<EntityPtr>& TypeList(TypeAlias type);
  void WriteFiltered(BinaryWriter& writer, SerializationContext* context, const std::vector<TypeAlias>& aliases,
                     bool keepListed) const;

  std::int32_t entityIdCounter_ = FirstGuid;
  // Flat arrays rather than a list and a hash map: a load fills them with two allocations in all, and
  // guids mostly come in ascending order, so the index is appended to.
  std::vector<Held> ordered_;
  std::vector<GuidSlot> byGuid_;  // ascending guids
  std::unordered_map<TypeAlias, EntityPtr, TypeAliasEqualityComparer, TypeAliasEqualityComparer> uniqueEntities_;
  std::vector<std::pair<TypeAlias, std::vector<EntityPtr>>> entitiesByType_;
  std::unordered_map<TypeAlias, std::size_t, TypeAliasEqualityComparer, TypeAliasEqualityComparer> typeIndex_;
};

}  // namespace core
