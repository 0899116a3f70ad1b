#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the wheel turned over the object; found by bubbling from the object under the pointer.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace platform
