#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/elements/UiElementType.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Brings companion screens (a background) along: shows them with every show of its element, in the
// same mode and without context, and hides them for the hide modes of its mask. Designer fields:
// "uiElementType" (Unknown), "hideMode" (OpenOrClose and Store).
class UiElementTypeShowHideHandler final : public platform::EngineComponent,
                                           public platform::JsonFields,
                                           public IElementShowHandler,
                                           public IElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<UiElementTypeShowHideHandler>(*this);
  }

  UiElementType uiElementType = UiElementType::Unknown;
  TransitionMode hideMode = TransitionMode::OpenOrClose | TransitionMode::Store;

  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("uiElementType", uiElementType);
    visitor.Field("hideMode", hideMode);
  }
};

}  // namespace core
