#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Entity;
class EntityBindings;
class EntityManager;
class IEntityCreator;
using EntityPtr = std::shared_ptr<Entity>;

// One world of entities: its entity manager and the run-time bindings of its entities to controllers
// and scene objects. Saved as the name byte, then the tagged entity manager; the bindings are never saved
// and start empty on every load. Exactly one dimension is current; factories given none use it.
class Dimension final : public IBinarySerializable, public std::enable_shared_from_this<Dimension> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Dimension;

  explicit Dimension(DimensionName name);
  explicit Dimension(BlankTag) {}

  DimensionName GetDimensionName() const { return dimensionName; }
  const std::shared_ptr<EntityBindings>& Bindings() const { return bindings; }
  const EntityManager& Entities() const { return *entityManager; }

  // Gives the entity this dimension's name and the next guid.
  void AddEntity(const EntityPtr& entity);
  // Keeps the entity's guid and name.
  void AddExistingEntity(const EntityPtr& entity);
  // Nothing for a null creator.
  EntityPtr CreateEntity(const IEntityCreator* creator);
  // Nothing when no blueprint has the id.
  EntityPtr CreateEntity(const std::string& blueprintId);
  std::vector<EntityPtr> GetEntitiesByType(TypeAlias alias) const;
  // The alias given by its member name.
  std::vector<EntityPtr> GetEntitiesByType(std::string_view typeAlias) const;
  std::vector<EntityPtr> GetAllEntities() const;
  EntityPtr GetEntityById(std::int32_t guid) const;
  // The first entity, in adding order, whose BlueprintComponent names the id exactly.
  EntityPtr GetEntityByBlueprint(const std::string& blueprintId) const;
  // An exact clone of the entity added under a new guid.
  EntityPtr CopyWithNewGuid(const Entity& entity);
  void DestroyEntity(Entity& entity);
  int EntitiesCount() const;

  // Copies holding only the entities of the listed types, or all but those; same guids and counter,
  // fresh bindings.
  static std::shared_ptr<Dimension> StripToTypes(const Dimension& source, const std::vector<TypeAlias>& aliases);
  static std::shared_ptr<Dimension> ExceptTypes(const Dimension& source, const std::vector<TypeAlias>& aliases);

  static const std::shared_ptr<Dimension>& Current();
  static void SetCurrent(std::shared_ptr<Dimension> dimension);
  // Remembers the current dimension and makes temp current until RestorePrevious.
  static void SetTempDimension(std::shared_ptr<Dimension> temp);
  // Without a remembered dimension: logs "Предыдущее измерение не задано" and changes nothing.
  static void RestorePrevious();

  // "{name}, {count} Entities".
  std::string ToString() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  // A name that does not fit the saved byte (Test) is refused with SerializationException.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  static std::shared_ptr<Dimension> FilteredCopy(const Dimension& source, std::string_view key,
                                                 const std::vector<TypeAlias>& aliases);

  DimensionName dimensionName = DimensionName::None;
  std::shared_ptr<EntityManager> entityManager;
  std::shared_ptr<EntityBindings> bindings;
};

using DimensionPtr = std::shared_ptr<Dimension>;

}  // namespace core
