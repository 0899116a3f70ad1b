#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/EngineObject.h"
#include "platform/engine/objects/Transform.h"

namespace platform {

class Scene;

// A named node of a scene: a transform, components in the order they were added, children.
// A root object belongs to its scene, a child to its parent; others hold ObjectHandle.
// An object outside every scene is a template: its components do not run, and instances are copied
// from it.
class SceneObject final : public EngineObject {
  struct ConstructionKey {
    explicit ConstructionKey() = default;
  };

 public:
  // A new active object at the root of the active scene (needs a running engine).
  static std::shared_ptr<SceneObject> Create(std::string name);
  // A new active child; a child of a template is part of the template.
  static std::shared_ptr<SceneObject> Create(std::string name, const std::shared_ptr<SceneObject>& parent);
  // A new active template, outside every scene.
  static std::shared_ptr<SceneObject> CreateTemplate(std::string name);

  // A deep copy of the original and its children with copies of their components (Clone), made
  // inactive, under the parent or, without one, at the root of the active scene. The local placement
  // is the original's. Handles that components hold are copied as they are, not redirected into the copy.
  static std::shared_ptr<SceneObject> Instantiate(const SceneObject& original,
                                                  const std::shared_ptr<SceneObject>& parent = nullptr);
  // The same, placed at the world position and rotation.
  static std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                                  const std::shared_ptr<SceneObject>& parent = nullptr);

  // Made only through the factories above.
  SceneObject(ConstructionKey, std::string name) : name_(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every parent active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // How often it stopped being active in the hierarchy: work bound to it ends when this changes.
  std::uint64_t Deactivations() const { return deactivations_; }

  bool IsTemplate() const { return scene_.expired(); }
  std::shared_ptr<Scene> GetScene() const { return scene_.lock(); }
  // In a loaded scene, active in the hierarchy and not being destroyed: where components run.
  bool IsLive() const;

  std::shared_ptr<SceneObject> Parent() const { return parent_.lock(); }
  std::shared_ptr<SceneObject> Root() const;
  const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
  // Moves the object under another one of the same kind (scene or template); null makes it a root of
  // its scene. With worldPositionStays the world placement is kept, else the local one.
  void SetParent(const std::shared_ptr<SceneObject>& parent, bool worldPositionStays = true);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  const std::vector<std::shared_ptr<EngineComponent>>& Components() const { return components_; }

  template <class T, class... Args>
  std::shared_ptr<T> AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
  }

  // The first component that is a T (a class or an interface), or nothing.
  template <class T>
  std::shared_ptr<T> GetComponent() const {
    for (const auto& component : CastComponents<T>())
      if (!component.owner->IsDestroyed()) return std::static_pointer_cast<T>(component.cast);
    return nullptr;
  }

  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& component : CastComponents<T>())
      if (!component.owner->IsDestroyed()) found.push_back(std::static_pointer_cast<T>(component.cast));
    return found;
  }

  // Those of them that run (EngineComponent::IsActiveAndEnabled): the handlers of events and layout.
  template <class T>
  std::vector<std::shared_ptr<T>> GetRunningComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& component : CastComponents<T>())
      if (component.owner->IsActiveAndEnabled()) found.push_back(std::static_pointer_cast<T>(component.cast));
    return found;
  }

  // The components that are a T here and on the descendants active in the hierarchy, appended depth
  // first; the first of them. For finds that change nothing while they walk, so the tree is not copied.
  template <class T>
  void AppendActiveSubtreeComponents(std::vector<std::shared_ptr<T>>& found) const {
    for (const auto& component : CastComponents<T>())
      if (!component.owner->IsDestroyed()) found.push_back(std::static_pointer_cast<T>(component.cast));
    for (const auto& child : children_)
      if (!child->IsDestroyed() && child->activeInHierarchy_) child->AppendActiveSubtreeComponents(found);
  }
  template <class T>
  std::shared_ptr<T> FindInActiveSubtree() const {
    if (auto own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (!child->IsDestroyed() && child->activeInHierarchy_)
        if (auto found = child->FindInActiveSubtree<T>()) return found;
    return nullptr;
  }

  template <class T>
  std::shared_ptr<T> GetOrAddComponent() {
    if (auto existing = GetComponent<T>()) return existing;
    return AddComponent<T>();
  }

  // The components that are a T on this object and its descendants, depth first; descendants that are
  // not active in the hierarchy are skipped unless includeInactive (this object itself is always looked at).
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<std::shared_ptr<T>> found;
    VisitSubtree(includeInactive, [&found](const SceneObject& object) {
      for (auto& typed : object.GetComponents<T>()) found.push_back(std::move(typed));
    });
    return found;
  }

  void Destroy() override;

 private:
  friend class EngineComponent;
  friend class Scene;
  friend class SceneManager;

  void Attach(const std::shared_ptr<EngineComponent>& component);
  void Detach(const EngineComponent& component);
  void EnsureUsable(const char* operation) const;
  void VisitSubtree(bool includeInactive, const std::function<void(const SceneObject&)>& visit) const;
  std::vector<std::shared_ptr<SceneObject>> SubtreeTopDown();
  void SetSceneOfSubtree(const std::shared_ptr<Scene>& scene);
  void RemoveFromParentOrScene();
  // Brings activeInHierarchy and every component's hooks in line with the present state, here and below.
  void RefreshActivation();
  void SyncComponent(const std::shared_ptr<EngineComponent>& component);
  static std::shared_ptr<SceneObject> CopyTree(const SceneObject& original);
  static void AddToActiveScene(const std::shared_ptr<SceneObject>& object);

  // A component seen as one class: the component, and itself cast (aliasing its ownership).
  struct CastComponent {
    std::shared_ptr<EngineComponent> owner;
    std::shared_ptr<void> cast;
  };
  // The components that are a T, cast once per class asked for: the UI asks every object for its
  // graphics, groups and layout parts every frame, and a dynamic cast over every component is slow.
  // Forgotten whenever a component is added or removed; callers walk a list without calling out.
  template <class T>
  const std::vector<CastComponent>& CastComponents() const {
    static constexpr char key = 0;
    for (const auto& entry : castCache_)
      if (entry.key == &key) return entry.components;
    std::vector<CastComponent> found;
    for (const auto& component : components_)
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back({component, std::shared_ptr<void>(component, typed)});
    castCache_.push_back({&key, std::move(found)});
    return castCache_.back().components;
  }
  struct CastEntry {
    const char* key;
    std::vector<CastComponent> components;
  };

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  std::uint64_t deactivations_ = 0;
  std::weak_ptr<Scene> scene_;
  std::weak_ptr<SceneObject> parent_;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<EngineComponent>> components_;
  mutable std::vector<CastEntry> castCache_;
  Transform transform_{*this};
};

}  // namespace platform
