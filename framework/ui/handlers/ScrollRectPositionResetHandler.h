/*
 * Moves a scroll view back to its start position when the element is shown in a mode the base
 * class accepts. The view is found through a template reference, which is resolved anew on each
 * show.
 */
#pragma once

#include <memory>

#include "framework/ui/handlers/ElementShowHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace core {

// Returns a scroll view to its top and left. Designer fields: "mode", "scrollRect" (a path).
class ScrollRectPositionResetHandler final : public ElementShowHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<ScrollRectPositionResetHandler>(*this);
  }

  platform::SceneReference<platform::ScrollRect> scrollRect;

  void OnShow(UIElement&, TransitionMode) override {
    const auto scroll = scrollRect.Get();
    if (!scroll) return;
    // Normalized positions run from 0 to 1, with vertical 1 at the top and horizontal 0 at the
    // left. An axis the view does not scroll keeps its position.
    if (scroll->vertical) scroll->SetVerticalNormalizedPosition(1);
    if (scroll->horizontal) scroll->SetHorizontalNormalizedPosition(0);
  }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("scrollRect", scrollRect); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ElementShowHandler::VisitJsonFields(visitor);
    visitor.Field("scrollRect", scrollRect);
  }
};

}  // namespace core
