#pragma once

#include <memory>

#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace core {

// Switches a canvas and its raycaster on with every show and off with every hide; with a positive
// hideDelay the hide waits that long in game time (a show meanwhile cancels it), so it serves only
// while a game runs. Designer fields: "canvas" (a path; its own object's when left out), "raycaster"
// (optional), "hideDelay" (-1).
class CanvasShowHideHandler final : public platform::EngineComponent,
                                    public platform::JsonFields,
                                    public platform::ITemplateReferences,
                                    public IElementShowHandler,
                                    public IElementHideHandler {
 public:
  CanvasShowHideHandler() = default;
  // Settings only: no pending hide.
  CanvasShowHideHandler(const CanvasShowHideHandler& other)
      : platform::EngineComponent(other),
        platform::JsonFields(other),
        platform::ITemplateReferences(other),
        IElementShowHandler(other),
        IElementHideHandler(other),
        canvas(other.canvas),
        raycaster(other.raycaster),
        hideDelay(other.hideDelay) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CanvasShowHideHandler>(*this); }

  platform::SceneReference<platform::Canvas> canvas;
  platform::SceneReference<platform::GraphicRaycaster> raycaster;
  float hideDelay = -1;

  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Disable();

  SequenceSSMPtr stateMachine;
};

}  // namespace core
