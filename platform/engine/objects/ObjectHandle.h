#pragma once

#include <memory>

namespace platform {

// A weak handle to a scene object or component: it never keeps the object alive and never dangles.
// It answers "destroyed" once the object is destroyed or freed, and when it was made empty.
template <class T>
class ObjectHandle {
 public:
  ObjectHandle() = default;
  // Implicit, so an object can be handed wherever a handle is kept.
  ObjectHandle(const std::shared_ptr<T>& object) : object_(object) {}

  bool IsDestroyed() const {
    const std::shared_ptr<T> object = object_.lock();
    return !object || object->IsDestroyed();
  }

  // The object while it lives, else nothing.
  std::shared_ptr<T> Get() const {
    std::shared_ptr<T> object = object_.lock();
    if (!object || object->IsDestroyed()) return nullptr;
    return object;
  }

  explicit operator bool() const { return !IsDestroyed(); }

  void Reset() { object_.reset(); }

 private:
  std::weak_ptr<T> object_;
};

}  // namespace platform
