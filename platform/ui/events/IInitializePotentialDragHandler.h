#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when a press landed on the object that would drag; before any drag; found by bubbling from the object under the pointer.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
