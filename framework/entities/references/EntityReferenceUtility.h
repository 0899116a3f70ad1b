#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/SimpleTypeName.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/ObjectReference.h"
#include "framework/entities/references/RefInfo.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// The only code that edits an entity's references: single references (one entity per context alias),
// multi references (a set of entities per context alias), run-time object references (by text
// context) and the entity's lock. References are persistent ids and are not updated when the entity
// they name is destroyed; such a reference resolves to nothing. Duplicates are written to the error
// log and then replaced (single and object references) or kept once (multi references); nothing here
// raises for them.
class EntityReferenceUtility {
 public:
  // Single references. Nothing for a null reference. A context already set logs
  // "Уже есть связь с контекстом {0} между {1} и {2} возможно это нормально, связь заменена на новую"
  // and replaces the entry in place.
  static void AddRef(Entity& e, const EntityPtr& reference, TypeAlias context);
  static void AddReference(Entity& e, const EntityPtr& reference, TypeAlias context) { AddRef(e, reference, context); }
  // As AddRef, without the log.
  static void ReplaceRef(Entity& e, const EntityPtr& reference, TypeAlias context);
  static void RemoveRef(Entity& e, TypeAlias context);
  static void RemoveReference(Entity& e, TypeAlias context) { RemoveRef(e, context); }
  // The entity of the context's entry; nothing without one or when the entity no longer exists.
  static EntityPtr GetRef(const Entity& e, TypeAlias context);
  // The main controller of GetRef's entity (made and linked when absent, not initialized).
  template <class T>
  static std::shared_ptr<T> GetRefMain(const Entity& e, TypeAlias context) {
    const EntityPtr reference = GetRef(e, context);
    return reference ? EntityBindingsUtility::MainController<T>(*reference) : nullptr;
  }
  // Every entry in order, resolved now; nothing without a ReferencesComponent.
  static std::optional<std::vector<RefInfo>> GetAllRefs(const Entity& e);

  // Multi references. The live set of the context, the component and the set made when absent.
  static std::shared_ptr<EntityIdSet> GetMultiRefs(Entity& e, TypeAlias context);
  // Nothing for a null reference; an id already held logs
  // "Уже есть связь с контекстом {0} между {1} и {2} возможно это нормально".
  static void AddMultiRef(Entity& e, const EntityPtr& reference, TypeAlias context);
  // Each entity in order, as AddMultiRef; an empty list makes no component.
  static void AddMultiRefs(Entity& e, const std::vector<EntityPtr>& references, TypeAlias context);
  static void RemoveMultiRef(Entity& e, const EntityPtr& reference, TypeAlias context);
  static void RemoveAllMultiRefs(Entity& e, TypeAlias context);
  // The main controllers (made and linked when absent, not initialized) of the set's entities, in set
  // order. An id whose entity no longer exists is skipped with "Can't find {class} with guid {guid}";
  // one whose main controller is not a T is skipped too.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetMultiRefsMains(Entity& e, TypeAlias context) {
    std::vector<std::shared_ptr<T>> mains;
    // A copy: making a main controller may change the set.
    const std::vector<EntityId> ids = GetMultiRefs(e, context)->Items();
    for (const EntityId& id : ids) {
      const EntityPtr referenced = EntityBindingsUtility::Entity(id);
      if (!referenced) {
        LogMissingEntity(SimpleTypeName(typeid(T)), id);
        continue;
      }
      // A main controller of another class is logged by the lookup and left out.
      if (auto main = EntityBindingsUtility::MainController<T>(*referenced)) mains.push_back(std::move(main));
    }
    return mains;
  }

  // Object references; the context text is compared exactly. Nothing for a null object. A context
  // already set logs as AddRef does and replaces the entry in place.
  template <class T>
  static void AddObjectRef(Entity& e, const std::shared_ptr<T>& obj, const std::string& context) {
    if (obj) SetObjectRef(e, ObjectReference{context, obj, &typeid(T)}, true);
  }
  template <class T>
  static void AddObjectReference(Entity& e, const std::shared_ptr<T>& obj, const std::string& context) {
    AddObjectRef(e, obj, context);
  }
  // As AddObjectRef, without the log.
  template <class T>
  static void ReplaceObjectRef(Entity& e, const std::shared_ptr<T>& obj, const std::string& context) {
    if (obj) SetObjectRef(e, ObjectReference{context, obj, &typeid(T)}, false);
  }
  static void RemoveObjectRef(Entity& e, const std::string& context);
  static void RemoveObjectReference(Entity& e, const std::string& context) { RemoveObjectRef(e, context); }
  // The object of the context, or nothing; one kept as another class raises InvalidCastException.
  template <class T>
  static std::shared_ptr<T> GetObjectRef(const Entity& e, const std::string& context) {
    const std::optional<ObjectReference> found = FindObjectRef(e, context);
    if (!found) return nullptr;
    if (*found->type != typeid(T))
      throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                       platform::TypeName(*found->type), platform::TypeNameOf<T>()));
    return std::static_pointer_cast<T>(found->obj);
  }

  // Locks. The entity is held by lockSource unless another holder has it: then
  // "{0} уже заблокирована объектом {1}, пытаетсязаблокировать объект {2}" is logged and nothing changes.
  // A change (also locking again by the same holder) publishes Changed of the LockComponent.
  static void Lock(Entity& entity, const EntityPtr& lockSource);
  // Frees the entity unless another holder has it and forceUnlock is false: then
  // "{0} заблокирована объектом {1}, пытается разблокироватьобъект {2}" is logged and nothing changes.
  // Publishes Changed of the LockComponent, also when the entity was not locked.
  static void Unlock(Entity& entity, const EntityPtr& lockSource, bool forceUnlock = false);

 private:
  static void SetRef(Entity& e, const Entity& reference, TypeAlias context, bool logDuplicate);
  static void SetObjectRef(Entity& e, ObjectReference reference, bool logDuplicate);
  static std::optional<ObjectReference> FindObjectRef(const Entity& e, const std::string& context);
  static void LogMissingEntity(const std::string& className, const EntityId& id);
};

}  // namespace core
