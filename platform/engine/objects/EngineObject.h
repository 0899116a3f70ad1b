#pragma once

#include <memory>

namespace platform {

// Base of what the engine can destroy: scene objects and their components. Others hold them through
// ObjectHandle and ask IsDestroyed; a destroyed object may stay in memory while someone still holds a
// strong reference, but it counts as gone everywhere.
class EngineObject : public std::enable_shared_from_this<EngineObject> {
 public:
  virtual ~EngineObject() = default;
  EngineObject& operator=(const EngineObject&) = delete;

  bool IsDestroyed() const { return destroyed_; }

  // Destroys at once: the lifecycle hooks run inside this call.
  virtual void Destroy() = 0;

 protected:
  EngineObject() = default;
  // A copy is a new, living object.
  EngineObject(const EngineObject&) : std::enable_shared_from_this<EngineObject>() {}

  void MarkDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

}  // namespace platform
