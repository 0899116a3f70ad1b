#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when a drag ended over the object; found by bubbling from the object under the pointer.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace platform
