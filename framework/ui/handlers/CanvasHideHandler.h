#pragma once

#include <memory>

#include "framework/ui/handlers/ElementHideHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace core {

// Disables a canvas's raycaster at once and the canvas at once or by a timed call. Designer fields:
// "mode", "canvas" (a path; its own object's when left out), "raycaster" (optional), "delay" (0).
class CanvasHideHandler final : public ElementHideHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CanvasHideHandler>(*this); }

  platform::SceneReference<platform::Canvas> canvas;
  platform::SceneReference<platform::GraphicRaycaster> raycaster;
  float delay = 0;

  void OnHide(UIElement& element, TransitionMode mode) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
