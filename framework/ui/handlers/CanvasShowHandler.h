#pragma once

#include <memory>

#include "framework/ui/handlers/ElementShowHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace core {

// Enables a canvas and then its raycaster, at once or after a delay. Designer fields: "mode",
// "canvas" (a path; its own object's when left out), "raycaster" (optional), "delay" (0).
class CanvasShowHandler final : public ElementShowHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CanvasShowHandler>(*this); }

  platform::SceneReference<platform::Canvas> canvas;
  platform::SceneReference<platform::GraphicRaycaster> raycaster;
  float delay = 0;

  void OnShow(UIElement& element, TransitionMode mode) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
