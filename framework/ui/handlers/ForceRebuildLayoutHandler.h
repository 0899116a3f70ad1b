#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/handlers/ElementShowHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace core {

// Lays out listed groups, then a rectangle, after a short delay: the default 1 ms lands on a later
// frame, once the shown content is in place. Its hide does nothing. Designer fields: "mode",
// "specificGroups" (paths), "rectTransform" (optional), "showDelay" (0.001).
class ForceRebuildLayoutHandler final : public ElementShowHandler,
                                        public IElementHideHandler,
                                        public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<ForceRebuildLayoutHandler>(*this);
  }

  std::vector<platform::SceneReference<platform::HorizontalOrVerticalLayoutGroup>> specificGroups;
  platform::SceneReference<platform::RectTransform> rectTransform;
  float showDelay = 0.001f;

  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement&, TransitionMode) override {}
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    for (std::size_t i = 0; i < specificGroups.size(); ++i)
      visitor.Required("specificGroups[" + std::to_string(i) + "]", specificGroups[i]);
    visitor.Optional("rectTransform", rectTransform);
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ElementShowHandler::VisitJsonFields(visitor);
    visitor.Field("specificGroups", specificGroups);
    visitor.Field("rectTransform", rectTransform);
    visitor.Field("showDelay", showDelay);
  }
};

}  // namespace core
