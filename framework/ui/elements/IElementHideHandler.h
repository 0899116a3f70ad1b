#pragma once

#include "framework/ui/elements/TransitionMode.h"

namespace core {

class UIElement;

// A component beside an element that gives it its look while it disappears; it acts only for the
// modes it accepts.
class IElementHideHandler {
 public:
  virtual ~IElementHideHandler() = default;
  virtual bool CanHandleHide(TransitionMode mode) = 0;
  virtual void OnHide(UIElement& element, TransitionMode mode) = 0;
};

}  // namespace core
