#pragma once

#include <memory>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/handlers/AnchorsInfo.h"
#include "framework/ui/handlers/Transition.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/tweens/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace core {

// Slides a panel by its anchors: in from the hidden placement to the shown one, out from the shown one
// to showToHide (which may lie on the other side). Designer fields: "rectTransform" (a path),
// "hideAnchors", "showAnchors", "showToHide", "showTransition", "hideTransition".
class AnchorsTransitionShowHideHandler final : public platform::EngineComponent,
                                               public platform::JsonFields,
                                               public platform::ITemplateReferences,
                                               public IElementShowHandler,
                                               public IElementHideHandler {
 public:
  AnchorsTransitionShowHideHandler() = default;
  // Settings only: the copy builds its own sequences.
  AnchorsTransitionShowHideHandler(const AnchorsTransitionShowHideHandler& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<AnchorsTransitionShowHideHandler>(*this);
  }

  platform::SceneReference<platform::RectTransform> rectTransform;
  AnchorsInfo hideAnchors;
  AnchorsInfo showAnchors;
  AnchorsInfo showToHide;
  Transition showTransition;
  Transition hideTransition;

  bool CanHandleShow(TransitionMode mode) override { return showTransition.CanHandle(mode); }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode mode) override { return hideTransition.CanHandle(mode); }
  void OnHide(UIElement& element, TransitionMode mode) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("rectTransform", rectTransform); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<platform::Sequence> Build(const AnchorsInfo& from, const AnchorsInfo& to, const Transition& transition);
  void Play(std::shared_ptr<platform::Sequence>& sequence, const AnchorsInfo& from, const AnchorsInfo& to,
            const Transition& transition);

  std::shared_ptr<platform::Sequence> showSequence;
  std::shared_ptr<platform::Sequence> hideSequence;
};

}  // namespace core
