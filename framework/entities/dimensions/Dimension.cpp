#include "framework/entities/dimensions/Dimension.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindings.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/EntityManager.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

namespace {
std::shared_ptr<Dimension>& CurrentDimension() {
  static std::shared_ptr<Dimension> current;
  return current;
}
std::shared_ptr<Dimension>& PreviousDimension() {
  static std::shared_ptr<Dimension> previous;
  return previous;
}
}  // namespace

Dimension::Dimension(DimensionName name)
    : dimensionName(name), entityManager(std::make_shared<EntityManager>()), bindings(std::make_shared<EntityBindings>()) {}

void Dimension::AddEntity(const EntityPtr& entity) {
  entity->SetDimension(dimensionName);
  entityManager->AddEntity(entity);
}

void Dimension::AddExistingEntity(const EntityPtr& entity) { entityManager->AddEntityWithExistingGuid(entity); }

EntityPtr Dimension::CreateEntity(const IEntityCreator* creator) {
  if (!creator) return nullptr;
  EntityPtr entity = creator->CreateEntity();
  if (entity) AddEntity(entity);
  return entity;
}

EntityPtr Dimension::CreateEntity(const std::string& blueprintId) {
  const auto creator = BlueprintCreatorLookup::Find(blueprintId);
  return CreateEntity(creator.get());
}

std::vector<EntityPtr> Dimension::GetEntitiesByType(TypeAlias alias) const { return entityManager->GetEntitiesByType(alias); }

std::vector<EntityPtr> Dimension::GetEntitiesByType(std::string_view typeAlias) const {
  return GetEntitiesByType(TypeUtilities::GetTypeAlias(typeAlias));
}

std::vector<EntityPtr> Dimension::GetAllEntities() const { return entityManager->GetAllEntities(); }

EntityPtr Dimension::GetEntityById(std::int32_t guid) const { return entityManager->GetEntityById(guid); }

EntityPtr Dimension::GetEntityByBlueprint(const std::string& blueprintId) const {
  for (const auto& entity : entityManager->GetAllEntities()) {
    const auto blueprint = entity->Get<BlueprintComponent>();
    if (blueprint && blueprint->blueprintName == blueprintId) return entity;
  }
  return nullptr;
}

EntityPtr Dimension::CopyWithNewGuid(const Entity& entity) {
  EntityPtr copy = entity.ExactClone();
  AddEntity(copy);
  return copy;
}

void Dimension::DestroyEntity(Entity& entity) { entityManager->DestroyEntity(entity); }

int Dimension::EntitiesCount() const { return entityManager->EntitiesCount(); }

std::shared_ptr<Dimension> Dimension::FilteredCopy(const Dimension& source, std::string_view key,
                                                   const std::vector<TypeAlias>& aliases) {
  SerializationContext context = SerializationContext::Custom();
  EntityManager::CustomSaveFilter filter;
  filter.emplace(std::string(key), aliases);
  context.SetAdditionalContext(std::move(filter));
  return std::dynamic_pointer_cast<Dimension>(BinarySerializerRuntime::CreateBinaryClone(source, &context));
}

std::shared_ptr<Dimension> Dimension::StripToTypes(const Dimension& source, const std::vector<TypeAlias>& aliases) {
  return FilteredCopy(source, EntityManager::StripToTypes, aliases);
}

std::shared_ptr<Dimension> Dimension::ExceptTypes(const Dimension& source, const std::vector<TypeAlias>& aliases) {
  return FilteredCopy(source, EntityManager::ExceptTypes, aliases);
}

const std::shared_ptr<Dimension>& Dimension::Current() { return CurrentDimension(); }

void Dimension::SetCurrent(std::shared_ptr<Dimension> dimension) { CurrentDimension() = std::move(dimension); }

void Dimension::SetTempDimension(std::shared_ptr<Dimension> temp) {
  PreviousDimension() = CurrentDimension();
  CurrentDimension() = std::move(temp);
}

void Dimension::RestorePrevious() {
  if (!PreviousDimension()) {
    platform::Log::Error("Предыдущее измерение не задано");
    return;
  }
  CurrentDimension() = std::move(PreviousDimension());
  PreviousDimension() = nullptr;
}

std::string Dimension::ToString() const {
  return fmt::format("{}, {} Entities", core::ToString(dimensionName), entityManager->EntitiesCount());
}

void Dimension::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  WriteDimensionName(writer, dimensionName);
  BinarySerializerRuntime::Serialize(*entityManager, writer, context);
}

void Dimension::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  dimensionName = ReadDimensionName(reader);
  entityManager = BinarySerializerRuntime::Deserialize<EntityManager>(reader, context);
  bindings = std::make_shared<EntityBindings>();
}

}  // namespace core
