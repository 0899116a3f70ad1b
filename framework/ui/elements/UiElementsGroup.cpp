/*
 * Shows a list by making one child element from a template per item, and hides and releases those
 * children when the group is hidden or shown again. Show reaches ShowChildren through OnShow, and
 * both refresh and hide end in ClearChildren. The children list tracks what the group has made and
 * must release.
 */
#include "framework/ui/elements/UiElementsGroup.h"

#include "framework/services/assets/AssetSystem.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace core {

// The made children and the collection are not copied, so a copy never releases the original's
// children.
UiElementsGroup::UiElementsGroup(const UiElementsGroup& other)
    : UIElement(other),
      platform::ITemplateReferences(other),
      uiElementTemplate(other.uiElementTemplate),
      scrollRect(other.scrollRect),
      layoutTransform(other.layoutTransform) {}

std::vector<std::shared_ptr<UIElement>> UiElementsGroup::Children() const {
  std::vector<std::shared_ptr<UIElement>> live;
  for (const auto& child : children)
    if (auto element = child.Get()) live.push_back(std::move(element));
  return live;
}

void UiElementsGroup::OnShow(const UiContext& context, TransitionMode mode) {
  ShowSelf(context, mode);
  ShowChildren(context, mode);
}

void UiElementsGroup::OnHide(TransitionMode mode) {
  // Reverse of OnShow: the children go before the group's own part.
  HideChildren(mode);
  HideSelf(mode);
}

void UiElementsGroup::ShowSelf(const UiContext&, TransitionMode) {}
void UiElementsGroup::HideSelf(TransitionMode) {}

void UiElementsGroup::ShowChildren(const UiContext& context, TransitionMode mode) {
  // A refresh rebuilds every child. The old ones are hidden with OpenOrClose, whatever mode the
  // new ones are shown with.
  if (!children.empty()) ClearChildren(TransitionMode::OpenOrClose);
  if (const auto scroll = scrollRect.Get()) {
    if (scroll->vertical) scroll->SetVerticalNormalizedPosition(1);
    if (scroll->horizontal) scroll->SetHorizontalNormalizedPosition(0);
  }
  const auto* items = context.List();
  // By now the old children are gone, so a context that is no list leaves the group empty as well
  // as throwing.
  if (!items) throw platform::ArgumentException("A group of elements is shown with a list of items");
  collection = *items;
  const auto layout = layoutTransform.Get();
  const auto parent = layout ? layout->GetSceneObject() : GetSceneObject();
  // The loop walks its own copy, so a child's Show that changes the collection cannot invalidate
  // the iteration.
  const auto shown = collection;
  for (const auto& item : shown) {
    const auto child = uiElementTemplate.GetAsset<UIElement>(parent);
    // An item without an instance is skipped, so children can be shorter than the collection and
    // their indexes may differ.
    if (!child) continue;
    child->GetSceneObject()->SetActive(true);
    // Stored before Show, so a child whose Show throws is still released by the next
    // ClearChildren.
    children.push_back(child);
    child->Show(item, mode);
  }
  UpdateLayoutTransform();
}

void UiElementsGroup::UpdateLayoutTransform() {
  if (const auto layout = layoutTransform.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void UiElementsGroup::HideChildren(TransitionMode mode) { ClearChildren(mode); }

void UiElementsGroup::ClearChildren(TransitionMode mode) {
  // The list is emptied before any child is hidden, so a nested call from a child's Hide finds
  // nothing to release twice.
  const auto made = std::move(children);
  children.clear();
  for (const auto& handle : made) {
    const auto child = handle.Get();
    if (!child) continue;
    // Hide comes before the release so that the child's handlers and signals run while the group
    // still holds its object.
    child->Hide(mode);
    if (const auto object = child->GetSceneObject()) AssetSystem::Release(object);
  }
}

void UiElementsGroup::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  UIElement::VisitJsonFields(visitor);
  visitor.Field("uiElementTemplate", uiElementTemplate);
  visitor.Field("scrollRect", scrollRect);
  visitor.Field("layoutTransform", layoutTransform);
}

void UiElementsGroup::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Optional("scrollRect", scrollRect);
  visitor.Optional("layoutTransform", layoutTransform);
}

}  // namespace core
