#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Remembers the world camera's zoom when its element shows and zooms back to it when the element
// hides, whatever the screen did to the zoom meanwhile. Designer field: "zoomSpeed" (size units a
// second).
class RestoreZoomHideHandler final : public platform::EngineComponent,
                                     public platform::JsonFields,
                                     public IElementShowHandler,
                                     public IElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RestoreZoomHideHandler>(*this); }

  float zoomSpeed = 0;
  float targetZoom = 0;

  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("zoomSpeed", zoomSpeed); }
};

}  // namespace core
