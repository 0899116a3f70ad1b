#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace core {

// How the localized label components reach the label on their own object.
class LabelLookup {
 public:
  // The cached label while it still exists; otherwise the one on the component's object, cached.
  static std::shared_ptr<platform::Text> Find(const platform::EngineComponent& component,
                                              platform::ObjectHandle<platform::Text>& cached);
};

}  // namespace core
