#pragma once

#include <memory>

#include "platform/engine/objects/EngineObject.h"

namespace platform {

class SceneObject;

// A component of a scene object, with the lifecycle the engine drives:
// OnCreated once, when its object is first active in a loaded scene; OnEnabled and OnDisabled each
// time it starts and stops running (enabled, and its object active in a loaded scene); OnStarted once,
// before its first frame update; OnFrameUpdate every frame while it runs; OnDestroyed once, at its
// destruction, when OnCreated ran. Components of templates (objects outside every scene) never run.
class EngineComponent : public EngineObject {
 public:
  // A copy for instancing: the same settings, no owner, not created, not started.
  // Each class answers a copy of itself: `return std::make_shared<MyComponent>(*this);`.
  virtual std::shared_ptr<EngineComponent> Clone() const = 0;

  // The scene object it sits on; nothing once it is destroyed.
  std::shared_ptr<SceneObject> GetSceneObject() const { return owner_.lock(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in a loaded scene: its hooks and frame updates run.
  bool IsActiveAndEnabled() const { return running_; }

  void Destroy() override;

 protected:
  EngineComponent() = default;
  EngineComponent(const EngineComponent& other) : EngineObject(other), enabled_(other.enabled_) {}

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnFrameUpdate() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class SceneObject;
  friend class Engine;

  std::weak_ptr<SceneObject> owner_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace platform
