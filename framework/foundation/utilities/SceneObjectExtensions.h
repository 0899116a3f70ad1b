#pragma once

#include <functional>
#include <memory>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Helpers for scene objects and their components.
class SceneObjectExtensions {
 public:
  // The action after time seconds of scaled engine time, in a later frame. It belongs to the component:
  // it is dropped when the component is destroyed or its object deactivated before then. The handle
  // cancels it.
  static platform::Disposable InvokeAfterTime(const std::shared_ptr<platform::EngineComponent>& behaviour,
                                              std::function<void()> action, float time);
  // The action frames frames later (at once for 0 or less), belonging to the component as above.
  static platform::Disposable InvokeAfterFrames(const std::shared_ptr<platform::EngineComponent>& behaviour,
                                                std::function<void()> action, int frames);
  // The same waits, belonging to no component.
  static platform::Disposable ExecuteAfterTime(std::function<void()> action, float delay);
  static platform::Disposable ExecuteAfterFrames(std::function<void()> action, int frames);

  // Alpha 1, interactable and blocking pointer rays; Hide is alpha 0 with both off.
  static void Show(platform::CanvasGroup& group);
  static void Hide(platform::CanvasGroup& group);

  // The object's own T, else its parent's T, else nothing; never further up.
  template <class T>
  static std::shared_ptr<T> GetComponentOrInDirectParent(const std::shared_ptr<platform::SceneObject>& object) {
    if (!object) return nullptr;
    if (auto own = object->GetComponent<T>()) return own;
    const auto parent = object->Parent();
    return parent ? parent->GetComponent<T>() : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> GetComponentOrInDirectParent(const std::shared_ptr<platform::EngineComponent>& component) {
    return GetComponentOrInDirectParent<T>(component ? component->GetSceneObject() : nullptr);
  }

  // The first T on the parent, the parent's parent and so on; the component's own object is not searched.
  template <class T>
  static std::shared_ptr<T> GetInUpperHierarchy(const std::shared_ptr<platform::EngineComponent>& component) {
    const auto object = component ? component->GetSceneObject() : nullptr;
    for (auto ancestor = object ? object->Parent() : nullptr; ancestor; ancestor = ancestor->Parent())
      if (auto found = ancestor->GetComponent<T>()) return found;
    return nullptr;
  }

  template <class T>
  static std::shared_ptr<T> GetOrAddComponent(const std::shared_ptr<platform::SceneObject>& object) {
    return object->GetOrAddComponent<T>();
  }
  template <class T>
  static std::shared_ptr<T> GetOrAddComponent(const std::shared_ptr<platform::EngineComponent>& component) {
    return component->GetSceneObject()->GetOrAddComponent<T>();
  }
};

}  // namespace core
