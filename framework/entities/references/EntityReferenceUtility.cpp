/*
 * Edits and resolves the links kept in an entity's components. Setters and the multi-reference
 * methods reach their component through GetOrAdd and may create it, while removing or looking up a
 * single or object reference uses Get and adds nothing. Single and object references are searched
 * linearly by context, and SetRef and SetObjectRef keep one entry per context by overwriting a
 * match instead of appending. Entity links hold ids, which EntityBindingsUtility turns back into
 * entities at lookup; object references hold the object itself.
 */
#include "framework/entities/references/EntityReferenceUtility.h"

#include <algorithm>

#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ObjectReferences.h"
#include "framework/entities/references/ReferencesComponent.h"

namespace core {

namespace {

// Takes the context, the owner and the referenced thing, in that order. Callers append their own
// ending, since a multi reference is not replaced.
constexpr const char* DuplicateLinkText = "Уже есть связь с контекстом {} между {} и {}";

}  // namespace

void EntityReferenceUtility::AddRef(Entity& e, const EntityPtr& reference, TypeAlias context) {
  if (reference) SetRef(e, *reference, context, true);
}

void EntityReferenceUtility::ReplaceRef(Entity& e, const EntityPtr& reference, TypeAlias context) {
  if (reference) SetRef(e, *reference, context, false);
}

// Overwriting in place keeps the entry's position: with contexts A, B, C set in that order,
// setting A again still lists A, B, C in GetAllRefs.
void EntityReferenceUtility::SetRef(Entity& e, const Entity& reference, TypeAlias context, bool logDuplicate) {
  auto& references = e.GetOrAdd<ReferencesComponent>()->references;
  const auto present = std::find_if(references.begin(), references.end(),
                                    [context](const EntityReference& entry) { return entry.context == context; });
  if (present == references.end()) {
    references.emplace_back(reference, context);
    return;
  }
  if (logDuplicate)
    platform::Log::Error(fmt::format(DuplicateLinkText, core::ToString(context), e.ToString(), reference.ToString()) +
                         " возможно это нормально, связь заменена на новую");
  *present = EntityReference(reference, context);
}

void EntityReferenceUtility::RemoveRef(Entity& e, TypeAlias context) {
  const auto component = e.Get<ReferencesComponent>();
  if (!component) return;
  auto& references = component->references;
  const auto present = std::find_if(references.begin(), references.end(),
                                    [context](const EntityReference& entry) { return entry.context == context; });
  // The component stays on the entity even when its last entry goes, so GetAllRefs then returns an
  // empty list, not nullopt.
  if (present != references.end()) references.erase(present);
}

// The first entry with the context decides: if its id no longer resolves, the result is null and
// the search does not go on.
EntityPtr EntityReferenceUtility::GetRef(const Entity& e, TypeAlias context) {
  const auto component = e.Get<ReferencesComponent>();
  if (!component) return nullptr;
  for (const EntityReference& entry : component->references)
    if (entry.context == context) return EntityBindingsUtility::Entity(entry.entityId);
  return nullptr;
}

std::optional<std::vector<RefInfo>> EntityReferenceUtility::GetAllRefs(const Entity& e) {
  const auto component = e.Get<ReferencesComponent>();
  if (!component) return std::nullopt;
  // A copy: resolving an id cannot change the list, but the caller may.
  const std::vector<EntityReference> references = component->references;
  std::vector<RefInfo> infos;
  infos.reserve(references.size());
  // An entry whose entity is gone stays in the result with a null entity, so the result has as
  // many items as the list.
  for (const EntityReference& entry : references) infos.push_back({EntityBindingsUtility::Entity(entry.entityId), entry.context});
  return infos;
}

// Even a plain read through here creates the component and the set, so callers can use the result
// without a null check. The set is shared with the component, and edits to it take effect there
// directly.
std::shared_ptr<EntityIdSet> EntityReferenceUtility::GetMultiRefs(Entity& e, TypeAlias context) {
  return e.GetOrAdd<MultiReferencesComponent>()->GetOrAdd(context);
}

void EntityReferenceUtility::AddMultiRef(Entity& e, const EntityPtr& reference, TypeAlias context) {
  if (!reference) return;
  // Add returns false for an id already held and leaves the set as it was, so just the log remains
  // to be done.
  if (!GetMultiRefs(e, context)->Add(reference->Id()))
    platform::Log::Error(fmt::format(DuplicateLinkText, core::ToString(context), e.ToString(), reference->ToString()) +
                         " возможно это нормально");
}

void EntityReferenceUtility::AddMultiRefs(Entity& e, const std::vector<EntityPtr>& references, TypeAlias context) {
  for (const EntityPtr& reference : references) AddMultiRef(e, reference, context);
}

void EntityReferenceUtility::RemoveMultiRef(Entity& e, const EntityPtr& reference, TypeAlias context) {
  // Goes through GetMultiRefs, so removing from a context never used leaves an empty set behind.
  // An id that was not held is ignored without a log.
  if (reference) GetMultiRefs(e, context)->Remove(reference->Id());
}

// Empties the set but keeps the object, so whoever holds a pointer from GetMultiRefs sees it
// emptied too.
void EntityReferenceUtility::RemoveAllMultiRefs(Entity& e, TypeAlias context) { GetMultiRefs(e, context)->Clear(); }

// Called by the GetMultiRefsMains template for an id that resolves to no entity. The text carries
// the guid but not the dimension.
void EntityReferenceUtility::LogMissingEntity(const std::string& className, const EntityId& id) {
  platform::Log::Error(fmt::format("Can't find {} with guid {}", className, id.guid));
}

void EntityReferenceUtility::SetObjectRef(Entity& e, ObjectReference reference, bool logDuplicate) {
  auto& references = e.GetOrAdd<ObjectReferences>()->References();
  const auto present = std::find_if(references.begin(), references.end(),
                                    [&reference](const ObjectReference& entry) { return entry.context == reference.context; });
  if (present == references.end()) {
    references.push_back(std::move(reference));
    return;
  }
  // The log must come before the move below, because it still reads the context and type of
  // reference.
  if (logDuplicate)
    platform::Log::Error(fmt::format(DuplicateLinkText, reference.context, e.ToString(), platform::TypeName(*reference.type)) +
                         " возможно это нормально, связь заменена на новую");
  *present = std::move(reference);
}

void EntityReferenceUtility::RemoveObjectRef(Entity& e, const std::string& context) {
  const auto component = e.Get<ObjectReferences>();
  if (!component) return;
  auto& references = component->References();
  const auto present = std::find_if(references.begin(), references.end(),
                                    [&context](const ObjectReference& entry) { return entry.context == context; });
  if (present != references.end()) references.erase(present);
}

// Returns a copy of the entry, so the caller's result stays valid when the list is edited later.
// GetObjectRef checks the stored type before casting.
std::optional<ObjectReference> EntityReferenceUtility::FindObjectRef(const Entity& e, const std::string& context) {
  const auto component = e.Get<ObjectReferences>();
  if (!component) return std::nullopt;
  for (const ObjectReference& entry : component->References())
    if (entry.context == context) return entry;
  return std::nullopt;
}

void EntityReferenceUtility::Lock(Entity& entity, const EntityPtr& lockSource) {
  if (!lockSource) return;
  const auto lock = entity.GetOrAdd<LockComponent>();
  const EntityId holder = lockSource->Id();
  // With A as holder, a call for B logs and stops here, while a repeated call for A passes and
  // publishes again.
  if (lock->IsLocked() && lock->lockSource != holder) {
    platform::Log::Error(fmt::format("{} уже заблокирована объектом {}, пытается", entity.ToString(), lock->lockSource.ToString()) +
                         fmt::format("заблокировать объект {}", lockSource->ToString()));
    return;
  }
  lock->lockSource = holder;
  // Published after the new holder is stored, so the component handed over already shows it.
  EcsReactiveExtensions::PublishChanged(lock, entity);
}

void EntityReferenceUtility::Unlock(Entity& entity, const EntityPtr& lockSource, bool forceUnlock) {
  // A null source does nothing, even with forceUnlock set.
  if (!lockSource) return;
  // Creates the component when absent, so unlocking an entity that was never locked leaves a free
  // lock on it and still publishes.
  const auto lock = entity.GetOrAdd<LockComponent>();
  if (!forceUnlock && lock->IsLocked() && lock->lockSource != lockSource->Id()) {
    platform::Log::Error(fmt::format("{} заблокирована объектом {}, пытается разблокировать", entity.ToString(),
                                     lock->lockSource.ToString()) +
                         fmt::format("объект {}", lockSource->ToString()));
    return;
  }
  // A default id stands for no holder; it is stored before publishing, as in Lock.
  lock->lockSource = EntityId();
  EcsReactiveExtensions::PublishChanged(lock, entity);
}

}  // namespace core
