#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when a press and a release over the same object, without a drag between; found by bubbling from the object under the pointer.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform
