#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the drag ended; found by bubbling from the object under the pointer.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
