/*
 * Declares a component that serves as both show and hide handler for one canvas group. Each
 * direction has its own transition and its own tween, so one can be switched off or timed without
 * touching the other. The CanHandle methods and the handlers ask the same transition, so a direct
 * OnShow or OnHide call is filtered too.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/handlers/Transition.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace core {

// Fades a canvas group in and out, each way only when its transition is enabled and takes the mode.
// Designer fields: "canvasGroup" (a path), "showTransition", "hideTransition".
class CanvasGroupShowHideHandler final : public platform::EngineComponent,
                                         public platform::JsonFields,
                                         public platform::ITemplateReferences,
                                         public IElementShowHandler,
                                         public IElementHideHandler {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so it has to be asked for.
  CanvasGroupShowHideHandler() = default;
  // Settings only: the copy builds its own tweens.
  CanvasGroupShowHideHandler(const CanvasGroupShowHideHandler& other);
  // Goes through the copy constructor, so the clone starts with null tweens.
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<CanvasGroupShowHideHandler>(*this);
  }

  platform::SceneReference<platform::CanvasGroup> canvasGroup;
  Transition showTransition;
  Transition hideTransition;

  bool CanHandleShow(TransitionMode mode) override { return showTransition.CanHandle(mode); }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode mode) override { return hideTransition.CanHandle(mode); }
  void OnHide(UIElement& element, TransitionMode mode) override;
  // Uses the same name as the JSON field, so a reference is known by what the designer typed.
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("canvasGroup", canvasGroup); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // Null until the first OnShow that passes its checks, then restarted by later ones. A change to
  // showTransition's timing after that does not reach it.
  std::shared_ptr<platform::Tween> showTween;
  // Stays null as long as hides take the instant path or find the group already at alpha 0.
  std::shared_ptr<platform::Tween> hideTween;
};

}  // namespace core
