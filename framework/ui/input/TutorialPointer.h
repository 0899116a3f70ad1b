#pragma once

#include <memory>

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// The hint (an arrow or a hand) an input object shows while it waits: a copy of the template made
// under the root in the root's own space, destroyed when the wait ends.
class TutorialPointer {
 public:
  void Show(const platform::SceneReference<platform::SceneObject>& pointerTemplate,
            const platform::SceneReference<platform::SceneObject>& pointerRoot);
  void Destroy();
  std::shared_ptr<platform::SceneObject> Get() const { return pointer.Get(); }

 private:
  platform::ObjectHandle<platform::SceneObject> pointer;
};

}  // namespace core
