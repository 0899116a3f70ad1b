#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"

namespace core {

// An element with a screen flag and no behaviour of its own (a background, a typed wrapper).
// Designer field: "uiElementType".
class UiElementWithType final : public UIElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<UiElementWithType>(*this); }

  UiElementType uiElementType = UiElementType::Unknown;
  UiElementType GetUiElementType() const override { return uiElementType; }

 protected:
  void OnShow(const UiContext&, TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    UIElement::VisitJsonFields(visitor);
    visitor.Field("uiElementType", uiElementType);
  }
};

}  // namespace core
