#pragma once

#include <memory>

#include "platform/engine/objects/SceneObject.h"

namespace core {

// A component that sends a camera focus meant for its object to another object.
class ICameraFocus {
 public:
  virtual ~ICameraFocus() = default;
  virtual std::shared_ptr<platform::SceneObject> GetTarget() = 0;
};

}  // namespace core
