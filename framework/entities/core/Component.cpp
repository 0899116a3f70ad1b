/*
 * Gives components their text, their cloning and the read-only and JSON queries. The queries are
 * answered from sets built once out of the type registry. Clone tries the binary form, then engine
 * JSON, then a deep copy, and returns the first that yields a component.
 */
#include "framework/entities/core/Component.h"

#include <unordered_set>

#include "framework/entities/core/SimpleTypeName.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/utilities/CloneCreator.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "platform/core/EngineJson.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

// Read-only types are kept under both keys, because IsReadOnly is asked by alias or by type.
struct ComponentSets {
  std::unordered_set<std::type_index> readOnlyComponents;
  std::unordered_set<TypeAlias, TypeAliasEqualityComparer, TypeAliasEqualityComparer> readOnlyAliases;
  std::unordered_set<TypeAlias, TypeAliasEqualityComparer, TypeAliasEqualityComparer> jsonComponents;
};

const ComponentSets& Sets() {
  // Built at the first query and fixed from then on, so a type registered later is not seen;
  // registration must be finished before that.
  static const ComponentSets sets = [] {
    ComponentSets made;
    for (const RegisteredType* entry : TypeUtilities::Registry().All()) {
      // Tested first, so a blank instance is made only for types that carry one of the two traits.
      if (!entry->traits.readOnly && !entry->traits.jsonComponent) continue;
      // The blank serves only to tell whether the registered type is a component; other types are
      // left out.
      if (!dynamic_cast<const Component*>(entry->makeBlank().get())) continue;
      if (entry->traits.readOnly) {
        made.readOnlyComponents.insert(entry->type);
        made.readOnlyAliases.insert(entry->alias);
      }
      if (entry->traits.jsonComponent) made.jsonComponents.insert(entry->alias);
    }
    return made;
  }();
  return sets;
}

}  // namespace

std::string Component::ToString() const { return SimpleTypeName(typeid(*this)); }

std::shared_ptr<Component> Component::Clone() const {
  if (const auto* binary = AsBinarySerializable()) {
    // An empty result or one that is not a component falls through to the next form.
    if (auto copy = std::dynamic_pointer_cast<Component>(BinarySerializerRuntime::CreateBinaryClone(*binary))) return copy;
  }
  if (dynamic_cast<const platform::IEngineJsonFields*>(this)) {
    if (auto copy = std::dynamic_pointer_cast<Component>(BinarySerializerRuntime::CreateEngineJsonClone(*this))) return copy;
  }
  return DeepCopy();
}

std::shared_ptr<Component> Component::DeepCopy() const {
  if (dynamic_cast<const IDeepCloneable*>(this)) {
    // shared_from_this needs the component to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    const auto self = std::dynamic_pointer_cast<const IDeepCloneable>(shared_from_this());
    return std::dynamic_pointer_cast<Component>(CloneCreator::DeepClonesObject(self));
  }
  // Reached when the class has no deep copy and no earlier form produced a clone.
  throw platform::NotImplementedException(ToString() + " has no binary form, no field JSON and no deep copy");
}

bool Component::IsReadOnly(TypeAlias alias) { return Sets().readOnlyAliases.contains(alias); }
bool Component::IsReadOnly(std::type_index type) { return Sets().readOnlyComponents.contains(type); }
bool Component::IsJsonComponent(TypeAlias alias) { return Sets().jsonComponents.contains(alias); }

}  // namespace core
