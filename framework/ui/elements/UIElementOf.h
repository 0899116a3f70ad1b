#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"

namespace core {

// An element shown with one class of object: any other context (none included) is ignored silently,
// with no signal and no change of state. The mode is not passed on.
template <class T>
class UIElementOf : public UIElement {
 public:
  bool CanShow(const UiContext& context) override { return context.Is<T>(); }

 protected:
  UIElementOf() = default;
  UIElementOf(const UIElementOf& other) = default;

  virtual void OnShow(std::shared_ptr<T> context) = 0;
  void OnShow(const UiContext& context, TransitionMode) override { OnShow(context.As<T>()); }
};

}  // namespace core
