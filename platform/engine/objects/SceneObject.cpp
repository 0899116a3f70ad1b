/*
 * Keeps a tree of scene objects and drives the lifecycle hooks of their components. Links down the
 * tree are strong, links up to parent and scene are weak. Changes to activation or parent end in
 * RefreshActivation, which settles the active flags from the top down and hands each component to
 * SyncComponent, where the hooks for creating, enabling and disabling are chosen. Destroy bypasses
 * that path and shuts down the whole subtree in phases. Hooks run inside these calls and may
 * change the tree, so the loops that call them walk copies and check state again.
 */
#include "platform/engine/objects/SceneObject.h"

#include <fmt/format.h>

#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/TemplateReferences.h"
#include "platform/engine/scenes/Scene.h"

namespace platform {

namespace {

// Undoes a parent's scale per axis: a world scale of 2 under a parent scale of 4 gives 0.5. An
// axis where the parent scale is 0 gives 0 instead of a division by zero.
Vector3 DivideBy(Vector3 value, Vector3 scale) {
  return {scale.x == 0 ? 0 : value.x / scale.x, scale.y == 0 ? 0 : value.y / scale.y,
          scale.z == 0 ? 0 : value.z / scale.z};
}

// Throws std::bad_weak_ptr if no shared_ptr owns the object yet, so it must not be reached from a
// constructor.
std::shared_ptr<SceneObject> SelfOf(const SceneObject& object) {
  return std::const_pointer_cast<SceneObject>(std::static_pointer_cast<const SceneObject>(object.shared_from_this()));
}

}  // namespace

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
  auto object = std::make_shared<SceneObject>(ConstructionKey{}, std::move(name));
  AddToActiveScene(object);
  object->RefreshActivation();
  return object;
}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, const std::shared_ptr<SceneObject>& parent) {
  if (!parent) return Create(std::move(name));
  parent->EnsureUsable("add a child to");
  auto object = std::make_shared<SceneObject>(ConstructionKey{}, std::move(name));
  object->parent_ = parent;
  object->scene_ = parent->scene_;
  parent->children_.push_back(object);
  // activeInHierarchy_ starts out true, so a child made under an inactive parent is corrected
  // here.
  object->RefreshActivation();
  return object;
}

std::shared_ptr<SceneObject> SceneObject::CreateTemplate(std::string name) {
  return std::make_shared<SceneObject>(ConstructionKey{}, std::move(name));
}

std::shared_ptr<SceneObject> SceneObject::Instantiate(const SceneObject& original,
                                                      const std::shared_ptr<SceneObject>& parent) {
  original.EnsureUsable("copy");
  if (parent) parent->EnsureUsable("add a copy to");
  auto copy = CopyTree(original);
  TemplateReferences::Remap(original, copy);
  // Switched off before it enters a scene, so no hook runs until the copy is activated; the copied
  // descendants keep their own flags.
  copy->activeSelf_ = false;
  if (parent) {
    copy->parent_ = parent;
    parent->children_.push_back(copy);
    copy->SetSceneOfSubtree(parent->GetScene());
  } else {
    AddToActiveScene(copy);
    // AddToActiveScene sets the scene on the root alone; the descendants get it here.
    copy->SetSceneOfSubtree(copy->GetScene());
  }
  copy->RefreshActivation();
  return copy;
}

std::shared_ptr<SceneObject> SceneObject::Instantiate(const SceneObject& original, Vector3 position,
                                                      Quaternion rotation, const std::shared_ptr<SceneObject>& parent) {
  auto copy = Instantiate(original, parent);
  copy->transform_.SetPosition(position);
  copy->transform_.SetRotation(rotation);
  return copy;
}

void SceneObject::SetActive(bool active) {
  if (IsDestroyed() || destroying_ || activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

bool SceneObject::IsLive() const {
  const auto scene = scene_.lock();
  return scene && scene->IsLoaded() && activeInHierarchy_ && !destroying_ && !IsDestroyed();
}

std::shared_ptr<SceneObject> SceneObject::Root() const {
  auto root = SelfOf(*this);
  while (auto parent = root->Parent()) root = parent;
  return root;
}

void SceneObject::SetParent(const std::shared_ptr<SceneObject>& parent, bool worldPositionStays) {
  EnsureUsable("move");
  const auto self = SelfOf(*this);
  if (parent) {
    parent->EnsureUsable("move an object under");
    if (parent->IsTemplate() != IsTemplate())
      throw InvalidOperationException(
          fmt::format("Cannot move '{}' under '{}': templates and scene objects do not mix", name_, parent->name_));
    // Starts at the parent itself, so moving an object under itself is refused too.
    for (auto ancestor = parent; ancestor; ancestor = ancestor->Parent())
      if (ancestor == self)
        throw ArgumentException(fmt::format("Cannot move '{}' under its own descendant '{}'", name_, parent->name_));
  }
  const auto oldParent = Parent();
  if (oldParent == parent) return;

  // Read before unlinking, because the world placement depends on the old parent.
  const Vector3 position = transform_.Position();
  const Quaternion rotation = transform_.Rotation();
  const Vector3 scale = transform_.LossyScale();
  RemoveFromParentOrScene();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(self);
    if (parent->GetScene() != GetScene()) SetSceneOfSubtree(parent->GetScene());
  } else if (const auto scene = scene_.lock()) {
    scene->roots_.push_back(self);
  }
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    transform_.SetLocalScale(parent ? DivideBy(scale, parent->transform_.LossyScale()) : scale);
  }
  // Comes last, so hooks see the final parent and placement.
  RefreshActivation();
}

void SceneObject::Destroy() {
  if (IsDestroyed() || destroying_) return;
  const auto self = SelfOf(*this);
  const auto subtree = SubtreeTopDown();
  // Marks the whole subtree first: from here SetActive does nothing, EnsureUsable throws and
  // IsLive is false, so a hook can neither revive nor extend it.
  for (const auto& object : subtree) object->destroying_ = true;
  // Everything stops running before anything is destroyed, so OnDestroyed finds its neighbours intact.
  for (const auto& object : subtree) {
    // A copy, because a hook that destroys a component makes Detach erase from components_.
    const auto components = object->components_;
    for (const auto& component : components) {
      if (component->IsDestroyed() || !component->running_) continue;
      component->running_ = false;
      component->OnDisabled();
    }
  }
  for (const auto& object : subtree) {
    const auto components = object->components_;
    for (const auto& component : components) {
      if (component->IsDestroyed()) continue;
      // Makes a Destroy call from the component's own OnDestroyed return at once.
      component->destroying_ = true;
      component->running_ = false;
      if (component->created_) component->OnDestroyed();
      component->MarkDestroyed();
    }
  }
  // Unlinks only the top object from outside; the links inside the subtree are cut in the loop
  // below.
  RemoveFromParentOrScene();
  for (const auto& object : subtree) {
    for (const auto& component : object->components_) {
      component->MarkDestroyed();
      component->owner_.reset();
    }
    object->components_.clear();
    // The cache holds strong references too and would keep destroyed components in memory.
    object->castCache_.clear();
    object->children_.clear();
    object->parent_.reset();
    if (object->activeInHierarchy_) ++object->deactivations_;
    object->activeInHierarchy_ = false;
    object->MarkDestroyed();
  }
}

void SceneObject::Attach(const std::shared_ptr<EngineComponent>& component) {
  EnsureUsable("add a component to");
  if (!component) throw ArgumentException("A null component cannot be added to '" + name_ + "'");
  if (!component->owner_.expired() || component->IsDestroyed())
    throw InvalidOperationException(fmt::format("The {} added to '{}' already belongs to an object or is destroyed",
                                                DynamicTypeName(*component), name_));
  // Owner and list are set before the sync, since on a live object OnCreated and OnEnabled run
  // before this call returns.
  component->owner_ = SelfOf(*this);
  components_.push_back(component);
  castCache_.clear();
  SyncComponent(component);
}

void SceneObject::Detach(const EngineComponent& component) {
  std::erase_if(components_, [&component](const auto& held) { return held.get() == &component; });
  castCache_.clear();
}

void SceneObject::EnsureUsable(const char* operation) const {
  if (IsDestroyed() || destroying_)
    throw InvalidOperationException(fmt::format("Cannot {} the destroyed object '{}'", operation, name_));
}

void SceneObject::VisitSubtree(bool includeInactive, const std::function<void(const SceneObject&)>& visit) const {
  visit(*this);
  const auto children = children_;
  for (const auto& child : children)
    if (!child->IsDestroyed() && (includeInactive || child->activeInHierarchy_)) child->VisitSubtree(includeInactive, visit);
}

std::vector<std::shared_ptr<SceneObject>> SceneObject::SubtreeTopDown() {
  std::vector<std::shared_ptr<SceneObject>> objects{SelfOf(*this)};
  // Breadth first over a growing list, by index because push_back can invalidate iterators. If A
  // holds B and C, and B holds D, the result is A, B, C, D.
  for (std::size_t i = 0; i < objects.size(); ++i)
    for (const auto& child : objects[i]->children_) objects.push_back(child);
  return objects;
}

void SceneObject::SetSceneOfSubtree(const std::shared_ptr<Scene>& scene) {
  for (const auto& object : SubtreeTopDown()) object->scene_ = scene;
}

void SceneObject::RemoveFromParentOrScene() {
  // Holds the object alive, since the erased entry may be the last strong reference.
  const auto self = SelfOf(*this);
  if (const auto parent = parent_.lock())
    std::erase(parent->children_, self);
  else if (const auto scene = scene_.lock())
    std::erase(scene->roots_, self);
  parent_.reset();
}

void SceneObject::RefreshActivation() {
  const auto self = SelfOf(*this);
  const auto parent = parent_.lock();
  const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
  // Counts only the change from active to inactive, so repeated refreshes add nothing.
  if (activeInHierarchy_ && !active) ++deactivations_;
  activeInHierarchy_ = active;
  // Hooks may change the hierarchy: walk copies and skip what left it meanwhile.
  const auto components = components_;
  for (const auto& component : components) SyncComponent(component);
  const auto children = children_;
  for (const auto& child : children)
    if (child->parent_.lock() == self) child->RefreshActivation();
}

void SceneObject::SyncComponent(const std::shared_ptr<EngineComponent>& component) {
  const auto belongsHere = [this, &component] {
    return !component->IsDestroyed() && !component->destroying_ && component->owner_.lock().get() == this;
  };
  if (!belongsHere()) return;
  // Creation ignores enabled_: a disabled component on a live object still gets OnCreated, but not
  // OnEnabled.
  if (IsLive() && !component->created_) {
    component->created_ = true;
    component->OnCreated();
  }
  // Worked out again after OnCreated, which may have destroyed the component or switched its
  // object off. If the hook changed enabled_, a nested call has already settled running_, and the
  // comparison below returns.
  const bool shouldRun = belongsHere() && IsLive() && component->created_ && component->enabled_;
  if (shouldRun == component->running_) return;
  // Recorded before the hook, so a hook that changes the state again is answered consistently.
  component->running_ = shouldRun;
  if (shouldRun)
    component->OnEnabled();
  else
    component->OnDisabled();
}

std::shared_ptr<SceneObject> SceneObject::CopyTree(const SceneObject& original) {
  auto copy = std::make_shared<SceneObject>(ConstructionKey{}, original.name_);
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.CopyLocalFrom(original.transform_);
  for (const auto& component : original.components_) {
    if (component->IsDestroyed()) continue;
    std::shared_ptr<EngineComponent> clone = component->Clone();
    // Catches a class that inherits Clone without overriding it, which would answer its base type,
    // and a Clone that hands back a component already in use.
    if (!clone || !clone->owner_.expired() || !SameDynamicType(*clone, *component))
      throw InvalidOperationException(
          fmt::format("{} on '{}' did not answer a fresh copy of itself", DynamicTypeName(*component), original.name_));
    clone->owner_ = copy;
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) {
    auto childCopy = CopyTree(*child);
    childCopy->parent_ = copy;
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

void SceneObject::AddToActiveScene(const std::shared_ptr<SceneObject>& object) {
  const auto scene = Engine::Current().Scenes().ActiveScene();
  if (!scene) throw InvalidOperationException("There is no active scene to add '" + object->name_ + "' to");
  // The object refers to its scene only weakly; the entry in roots_ is what keeps it alive.
  object->scene_ = scene;
  scene->roots_.push_back(object);
}

}  // namespace platform
