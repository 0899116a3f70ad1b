#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

// Base of the scene's one-of-a-kind components: T derives from SingletonBehaviour<T>. The first one
// created is the instance; a later one destroys itself (its scene object stays). A subclass that
// replaces OnCreated calls this one first.
template <class T>
class SingletonBehaviour : public platform::EngineComponent {
 public:
  // The cached instance while it lives; else the first active one found in the loaded scenes, which
  // is then cached. Nothing when there is none (and nothing is cached, so the next call looks again).
  static std::shared_ptr<T> Instance() {
    if (auto cached = instance.Get()) return cached;
    if (!platform::Engine::Exists()) return nullptr;
    const auto found = platform::Engine::Current().Scenes().template FindFirstObjectOfType<SingletonBehaviour<T>>();
    const auto sceneObject = found ? found->GetSceneObject() : nullptr;
    auto typed = sceneObject ? sceneObject->template GetComponent<T>() : nullptr;
    if (typed) instance = typed;
    return typed;
  }

 protected:
  void OnCreated() override {
    const auto self = std::dynamic_pointer_cast<T>(weak_from_this().lock());
    // A component read through Instance before its own creation is already the instance: it stays.
    if (const auto cached = instance.Get(); cached && cached != self) {
      Destroy();
      return;
    }
    instance = self;
  }

 private:
  static inline platform::ObjectHandle<T> instance;
};

}  // namespace core
