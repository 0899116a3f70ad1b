#pragma once

#include <memory>
#include <vector>

#include "framework/services/assets/AssetPick.h"
#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace core {

// An element bound to a collection: shown with a list, it makes one child element per item from the
// template, through the asset system's pool, and shows each with its item. Every show rebuilds the
// children: the old ones are hidden and handed back to the pool first, and the scroll view returns to
// its start. Designer fields: "uiElementTemplate" (asset pick), "scrollRect" and "layoutTransform"
// (optional paths; without a layout rectangle the children go under the group's own object).
class UiElementsGroup : public UIElement, public platform::ITemplateReferences {
 public:
  UiElementsGroup() = default;
  // Settings only: a copy has no children.
  UiElementsGroup(const UiElementsGroup& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<UiElementsGroup>(*this); }

  AssetPick uiElementTemplate;
  platform::SceneReference<platform::ScrollRect> scrollRect;
  platform::SceneReference<platform::RectTransform> layoutTransform;

  // The items of the last show.
  const std::vector<UiContext>& Collection() const { return collection; }
  // The children made for them, in item order.
  std::vector<std::shared_ptr<UIElement>> Children() const;
  void ClearChildren(TransitionMode mode);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  virtual void ShowSelf(const UiContext& context, TransitionMode mode);
  // Raises ArgumentException when the context is not a list.
  virtual void ShowChildren(const UiContext& context, TransitionMode mode);
  virtual void UpdateLayoutTransform();
  virtual void HideChildren(TransitionMode mode);
  virtual void HideSelf(TransitionMode mode);

  void OnShow(const UiContext& context, TransitionMode mode) override;
  void OnHide(TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::vector<UiContext> collection;
  std::vector<platform::ObjectHandle<UIElement>> children;
};

}  // namespace core
