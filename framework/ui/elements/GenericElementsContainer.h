#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsRoot.h"

namespace core {

// A typed composite that only shows and hides its children (the loading screen's row holds its panel
// this way). Designer fields: "type", "uiElements".
class GenericElementsContainer final : public UiElementsRoot {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<GenericElementsContainer>(*this);
  }

  UiElementType type = UiElementType::Unknown;
  UiElementType GetUiElementType() const override { return type; }

 protected:
  void ShowSelf(const UiContext&, TransitionMode) override {}
  void HideSelf(TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    UiElementsRoot::VisitJsonFields(visitor);
    visitor.Field("type", type);
  }
};

}  // namespace core
