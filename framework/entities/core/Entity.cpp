/*
 * Answers component reads from one of two places: the entity's own store or, for read-only
 * aliases, the blueprint that its BlueprintComponent names. Adding, replacing and copying touch
 * the store alone. The blueprint is looked up on first need and remembered through a weak pointer,
 * which loading resets. Saving and loading handle the identity fields and then the store, in one
 * fixed order. Disable hands over to a linked main controller or else runs the shutdown steps
 * itself.
 */
#include "framework/entities/core/Entity.h"

#include "framework/entities/controllers/EntityDisableUtility.h"
#include "framework/entities/controllers/PreDestroyPublisher.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/core/MissingMainUiItemException.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

std::int32_t Entity::GlobalId() const {
  // Unsigned arithmetic makes the wrap well defined. Dimension value 3 with guid 5 gives
  // 300000005; value 30 with guid 0 gives 3000000000, which becomes -1294967296 as a signed
  // number.
  const std::uint32_t dimensionByte = static_cast<std::uint8_t>(static_cast<std::int32_t>(dimensionName));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(guid) + dimensionByte * 100000000u);
}

TypeAlias Entity::Type() const {
  const auto type = Get<TypeComponent>();
  return type ? type->GetAlias() : TypeAlias::None;
}

std::optional<std::string> Entity::BlueprintId() const {
  const auto component = Get<BlueprintComponent>();
  if (!component) return std::nullopt;
  return component->blueprintName;
}

std::shared_ptr<const IEntityBlueprint> Entity::Blueprint() const {
  // The weak pointer does not keep the blueprint alive. Once it has expired, or when the last
  // search found nothing, the lookup runs again.
  if (auto cached = blueprint.lock()) return cached;
  const auto id = BlueprintId();
  if (!id) return nullptr;
  auto found = BlueprintLookup::Find(*id);
  blueprint = found;
  return found;
}

std::string Entity::ToString() const {
  const auto id = BlueprintId();
  return fmt::format("[{}, {}, {}]", id ? *id : std::string("NoBlueprint"), core::ToString(Type()),
                     core::ToString(dimensionName));
}

ComponentPtr Entity::GetStaticComponent(TypeAlias alias) const {
  const auto found = Blueprint();
  return found ? found->GetComponent(alias) : nullptr;
}

ComponentPtr Entity::GetComponent(TypeAlias alias) const {
  // The class's mark alone decides where to look, with no fallback from one place to the other.
  // HasComponent must choose the same way, or the two would disagree.
  return Component::IsReadOnly(alias) ? GetStaticComponent(alias) : GetInstanceComponent(alias);
}

bool Entity::HasComponent(TypeAlias alias) const {
  return Component::IsReadOnly(alias) ? GetStaticComponent(alias) != nullptr : HasInstanceComponent(alias);
}

ComponentPtr Entity::AddInstanceComponent(TypeAlias alias, ComponentPtr component) {
  return componentStructure.Add(alias, std::move(component));
}

ComponentPtr Entity::AddInstanceComponent(TypeAlias alias) {
  // An alias without a class fails here, and a class that is not a component fails at the cast
  // below; the store is still unchanged in both cases.
  auto made = TypeUtilities::GetTypeAliasInstance(alias);
  if (!made)
    throw platform::ArgumentException(fmt::format("Нет класса компонента для typeAlias {}", core::ToString(alias)));
  auto component = std::dynamic_pointer_cast<Component>(made);
  if (!component)
    throw platform::InvalidCastException(
        fmt::format("Unable to cast object of type '{}' to type 'core::Component'.", TypeUtilities::GetTypeForAlias(alias)->fullName));
  return AddInstanceComponent(alias, std::move(component));
}

ComponentPtr Entity::AddOrReplace(ComponentPtr component) {
  // Read before the move: within one call the order of evaluating arguments is unspecified, so the
  // pointer could already be empty when asked for its alias.
  const TypeAlias alias = component->GetTypeAlias();
  return componentStructure.AddOrReplace(alias, std::move(component));
}

ComponentPtr Entity::GetOrAddComponent(TypeAlias alias) {
  if (auto present = GetInstanceComponent(alias)) return present;
  return AddInstanceComponent(alias);
}

void Entity::AddOrReplaceCopy(TypeAlias alias, const Entity* source) {
  // With no source, or a source that lacks the component, this entity keeps whatever it holds
  // under the alias.
  if (!source) return;
  const ComponentPtr original = source->GetInstanceComponent(alias);
  if (!original) return;
  componentStructure.AddOrReplace(alias, original->Clone());
}

void Entity::ForEachComponent(const std::function<void(const ComponentPtr&)>& action) const {
  componentStructure.ForEach(action);
}

bool Entity::IsLocked() const {
  const auto lock = Get<LockComponent>();
  // An entity without a LockComponent counts as unlocked.
  return lock && lock->IsLocked();
}

void Entity::Disable() {
  if (const auto mainController = EntityBindingsUtility::ExistingMainController(*this)) {
    mainController->Disable();
    return;
  }
  // Leaving the dimension may drop the last hold on this entity.
  const auto keepAlive = weak_from_this().lock();
  // Published first, while the controllers are still linked and the entity is still in its
  // dimension; the next two steps undo both.
  PreDestroyPublisher::Publish(*this);
  EntityDisableUtility::DisableControllersExceptMain(*this);
  EntityDisableUtility::DestroyEntity(*this);
}

// The copy goes through the binary form, so a field that SaveBinary leaves out does not reach the
// clone, while guid and dimension do.
std::shared_ptr<Entity> Entity::Clone() const { return BinarySerializerRuntime::CreateBinaryCloneOf(*this); }

void Entity::GetMainUiItem() const {
  throw MissingMainUiItemException(fmt::format("Нет главного Ui элемента для {}", core::ToString(Type())));
}

void Entity::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  // LoadBinary reads these values in the same order; a field added or moved here must change there
  // too, or what follows is misread.
  writer.WriteInt32(guid);
  WriteDimensionName(writer, dimensionName);
  writer.WriteBool(isUnique);
  BinarySerializerRuntime::Serialize(componentStructure, writer, context);
}

void Entity::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  guid = reader.ReadInt32();
  dimensionName = ReadDimensionName(reader);
  isUnique = reader.ReadBool();
  BinarySerializerRuntime::DeserializeInto(componentStructure, reader, context);
  // The loaded store may name another blueprint, so the remembered one is dropped and the next
  // Blueprint call searches by the new name.
  blueprint.reset();
}

}  // namespace core
