#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/objects/SceneObject.h"

namespace platform {

// Sends a handler interface's call to objects: to one object, or bubbling up from an object to the
// nearest one that has a running component implementing it (the call stops there). Any interface
// works, the pointer handlers and the game's own alike.
class ExecuteEvents {
 public:
  // The running components of the object that implement H, in component order.
  template <class H>
  static std::vector<std::shared_ptr<H>> Handlers(const SceneObject& object) {
    return object.GetRunningComponents<H>();
  }

  template <class H>
  static bool CanHandle(const SceneObject& object) {
    return !object.GetRunningComponents<H>().empty();
  }

  // Calls each handler of the object; false when it has none.
  template <class H>
  static bool Execute(const std::shared_ptr<SceneObject>& target, const std::function<void(H&)>& call) {
    if (!target || target->IsDestroyed()) return false;
    const auto handlers = Handlers<H>(*target);
    for (const auto& handler : handlers) call(*handler);
    return !handlers.empty();
  }

  // The object itself or its nearest ancestor that can handle H.
  template <class H>
  static std::shared_ptr<SceneObject> GetEventHandler(const std::shared_ptr<SceneObject>& start) {
    for (auto object = start; object; object = object->Parent())
      if (!object->IsDestroyed() && CanHandle<H>(*object)) return object;
    return nullptr;
  }

  // Execute on GetEventHandler; answers the object that handled it, or nothing.
  template <class H>
  static std::shared_ptr<SceneObject> ExecuteHierarchy(const std::shared_ptr<SceneObject>& start,
                                                       const std::function<void(H&)>& call) {
    auto handler = GetEventHandler<H>(start);
    if (handler) Execute<H>(handler, call);
    return handler;
  }
};

}  // namespace platform
