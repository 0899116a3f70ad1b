#pragma once

namespace core {

class UIElement;

// Hears, by bubbling up the scene hierarchy, that an element below was shown or hidden.
class IChildElementStatusChangedHandler {
 public:
  virtual ~IChildElementStatusChangedHandler() = default;
  virtual void OnChildShow(UIElement& element) = 0;
  virtual void OnChildHide(UIElement& element) = 0;
};

}  // namespace core
