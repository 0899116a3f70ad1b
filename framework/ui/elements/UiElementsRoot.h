#pragma once

#include <memory>
#include <vector>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// A composite with a fixed list of child elements, shown after itself and hidden before itself, in
// list order, with the same context and mode. Designer field: "uiElements" (paths from the template's
// root to objects carrying an element; each must lead to one).
class UiElementsRoot : public UIElement, public platform::ITemplateReferences {
 public:
  std::vector<platform::SceneReference<UIElement>> uiElements;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  UiElementsRoot() = default;
  UiElementsRoot(const UiElementsRoot& other) = default;

  virtual void ShowSelf(const UiContext& context, TransitionMode mode) = 0;
  virtual void ShowChildren(const UiContext& context, TransitionMode mode);
  virtual void HideChildren(TransitionMode mode);
  virtual void HideSelf(TransitionMode mode) = 0;

  void OnShow(const UiContext& context, TransitionMode mode) override;
  void OnHide(TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
