#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when each move of a drag; found by bubbling from the object under the pointer.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
