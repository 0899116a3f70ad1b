#include "framework/entities/dimensions/EntityManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/SerializationContext.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

// guid, dimension byte, unique flag, tagged empty store: the least an entity body takes.
constexpr std::size_t MinEntityBodyBytes = 4 + 1 + 1 + 2 + 1 + 1;

// A loaded entity whose TypeComponent holds no alias is filed under None rather than failing the load:
// our own writer saves such an entity, so its stream must read back.
TypeAlias LoadedTypeOf(const Entity& entity) {
  const auto type = entity.Get<TypeComponent>();
  return type ? type->alias : TypeAlias::None;
}

const std::vector<TypeAlias>& FilterAliases(const std::any& value, std::string_view key) {
  const auto* aliases = std::any_cast<std::vector<TypeAlias>>(&value);
  if (!aliases)
    throw platform::InvalidCastException(fmt::format("Unable to cast the '{}' filter of type '{}' to type '{}'.", key,
                                                     platform::TypeName(value.type()),
                                                     platform::TypeNameOf<std::vector<TypeAlias>>()));
  return *aliases;
}

}  // namespace

void EntityManager::AddEntity(const EntityPtr& entity) {
  const std::int32_t guid = entityIdCounter_;
  const TypeAlias type = entity->Type();
  if (HasGuid(guid))
    throw platform::DuplicateKeyException(fmt::format("An entity with guid {} is already in the dimension", guid));
  if (entity->IsUnique() && uniqueEntities_.contains(type))
    throw platform::DuplicateKeyException(fmt::format("A unique entity of type {} is already in the dimension", ToString(type)));
  entity->SetGuid(guid);
  // Wraps as a 32-bit counter would; a counter read from a stream may stand anywhere.
  entityIdCounter_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(entityIdCounter_) + 1u);
  Insert(entity, type);
}

void EntityManager::AddEntityWithExistingGuid(const EntityPtr& entity) {
  const TypeAlias type = entity->Type();
  if (HasGuid(entity->Guid()))
    throw platform::DuplicateKeyException(fmt::format("An entity with guid {} is already in the dimension", entity->Guid()));
  if (entity->IsUnique() && uniqueEntities_.contains(type))
    throw platform::DuplicateKeyException(fmt::format("A unique entity of type {} is already in the dimension", ToString(type)));
  Insert(entity, type);
}

std::vector<EntityManager::GuidSlot>::const_iterator EntityManager::FindSlot(std::int32_t guid) const {
  // New and loaded entities mostly come with ascending guids.
  if (byGuid_.empty() || byGuid_.back().guid < guid) return byGuid_.end();
  return std::lower_bound(byGuid_.begin(), byGuid_.end(), guid,
                          [](const GuidSlot& slot, std::int32_t value) { return slot.guid < value; });
}

bool EntityManager::HasGuid(std::int32_t guid) const {
  const auto slot = FindSlot(guid);
  return slot != byGuid_.end() && slot->guid == guid;
}

void EntityManager::Insert(const EntityPtr& entity, TypeAlias type) {
  const auto slot = FindSlot(entity->Guid());
  ordered_.push_back(Held{entity, type, entity->IsUnique()});
  byGuid_.insert(slot, GuidSlot{entity->Guid(), static_cast<std::uint32_t>(ordered_.size() - 1)});
  if (entity->IsUnique()) uniqueEntities_.emplace(type, entity);
  TypeList(type).push_back(entity);
}

std::vector<EntityPtr>& EntityManager::TypeList(TypeAlias type) {
  const auto found = typeIndex_.find(type);
  if (found != typeIndex_.end()) return entitiesByType_[found->second].second;
  typeIndex_.emplace(type, entitiesByType_.size());
  return entitiesByType_.emplace_back(type, std::vector<EntityPtr>{}).second;
}

void EntityManager::DestroyEntity(const Entity& entity) {
  const auto slot = FindSlot(entity.Guid());
  if (slot == byGuid_.end() || slot->guid != entity.Guid()) return;
  const std::uint32_t position = slot->position;
  if (ordered_[position].entity.get() != &entity) return;
  // The caller's reference may be the last one once the indexes let go.
  const Held held = ordered_[position];
  ordered_.erase(ordered_.begin() + position);
  byGuid_.erase(slot);
  for (GuidSlot& later : byGuid_)
    if (later.position > position) --later.position;
  auto& list = entitiesByType_[typeIndex_.at(held.filedType)].second;
  list.erase(std::find(list.begin(), list.end(), held.entity));
  if (held.filedUnique) {
    const auto unique = uniqueEntities_.find(held.filedType);
    if (unique != uniqueEntities_.end() && unique->second == held.entity) uniqueEntities_.erase(unique);
  }
}

void EntityManager::RemoveAllEntities(TypeAlias) const {}

EntityPtr EntityManager::GetEntityById(std::int32_t guid) const {
  const auto slot = FindSlot(guid);
  return slot != byGuid_.end() && slot->guid == guid ? ordered_[slot->position].entity : nullptr;
}

EntityPtr EntityManager::GetEntityByType(TypeAlias alias) const {
  const auto found = uniqueEntities_.find(alias);
  return found == uniqueEntities_.end() ? nullptr : found->second;
}

std::vector<EntityPtr> EntityManager::GetEntitiesByType(TypeAlias alias) const {
  const auto found = typeIndex_.find(alias);
  return found == typeIndex_.end() ? std::vector<EntityPtr>{} : entitiesByType_[found->second].second;
}

std::vector<TypeAlias> EntityManager::AllEntityTypes() const {
  std::vector<TypeAlias> types;
  types.reserve(entitiesByType_.size());
  for (const auto& [type, list] : entitiesByType_) types.push_back(type);
  return types;
}

std::vector<EntityPtr> EntityManager::GetAllEntities() const {
  std::vector<EntityPtr> all;
  all.reserve(ordered_.size());
  for (const Held& held : ordered_) all.push_back(held.entity);
  return all;
}

void EntityManager::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  writer.WriteInt32(entityIdCounter_);
  if (context && context->serializationIntention == SerializationIntention::Custom) {
    if (const auto* filter = std::any_cast<CustomSaveFilter>(&context->AdditionalContext())) {
      if (const auto except = filter->find(ExceptTypes); except != filter->end()) {
        WriteFiltered(writer, context, FilterAliases(except->second, ExceptTypes), false);
        return;
      }
      if (const auto strip = filter->find(StripToTypes); strip != filter->end()) {
        WriteFiltered(writer, context, FilterAliases(strip->second, StripToTypes), true);
        return;
      }
    }
  }
  writer.WriteInt32(static_cast<std::int32_t>(ordered_.size()));
  for (const Held& held : ordered_) held.entity->SaveBinary(writer, context);
}

void EntityManager::WriteFiltered(BinaryWriter& writer, SerializationContext* context, const std::vector<TypeAlias>& aliases,
                                  bool keepListed) const {
  std::vector<const Entity*> kept;
  for (const auto& [type, list] : entitiesByType_) {
    const bool listed = std::find(aliases.begin(), aliases.end(), type) != aliases.end();
    if (listed != keepListed) continue;
    for (const auto& entity : list) kept.push_back(entity.get());
  }
  writer.WriteInt32(static_cast<std::int32_t>(kept.size()));
  for (const Entity* entity : kept) entity->SaveBinary(writer, context);
}

void EntityManager::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  entityIdCounter_ = reader.ReadInt32();
  const std::int32_t count = reader.ReadInt32();
  if (count < 0) throw platform::SerializationException(fmt::format("Negative entity count {} in a saved dimension", count));
  reader.EnsureAvailable(static_cast<std::size_t>(count) * MinEntityBodyBytes);
  ordered_.clear();
  byGuid_.clear();
  uniqueEntities_.clear();
  entitiesByType_.clear();
  typeIndex_.clear();
  ordered_.reserve(static_cast<std::size_t>(count));
  byGuid_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    auto entity = TypeRegistry::MakeBlank<Entity>();
    entity->LoadBinary(reader, context);
    const TypeAlias type = LoadedTypeOf(*entity);
    if (HasGuid(entity->Guid()))
      throw platform::DuplicateKeyException(fmt::format("Two saved entities share the guid {}", entity->Guid()));
    if (entity->IsUnique() && uniqueEntities_.contains(type))
      throw platform::DuplicateKeyException(fmt::format("Two saved unique entities share the type {}", ToString(type)));
    Insert(entity, type);
  }
}

}  // namespace core
