/*
 * Passes one show or hide on to a fixed list of child elements. The derived class's ShowSelf runs
 * before any child is shown, and its HideSelf runs only after each child has been told to hide.
 */
#include "framework/ui/elements/UiElementsRoot.h"

#include <string>

namespace core {

void UiElementsRoot::OnShow(const UiContext& context, TransitionMode mode) {
  ShowSelf(context, mode);
  ShowChildren(context, mode);
}

void UiElementsRoot::OnHide(TransitionMode mode) {
  HideChildren(mode);
  HideSelf(mode);
}

void UiElementsRoot::ShowChildren(const UiContext& context, TransitionMode mode) {
  // Loops over a copy, so a child whose Show changes uiElements cannot invalidate the iteration. A
  // reference that resolves to nothing is skipped.
  const auto children = uiElements;
  for (const auto& child : children)
    if (const auto element = child.Get()) element->Show(context, mode);
}

void UiElementsRoot::HideChildren(TransitionMode mode) {
  const auto children = uiElements;
  for (const auto& child : children)
    if (const auto element = child.Get()) element->Hide(mode);
}

void UiElementsRoot::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  UIElement::VisitJsonFields(visitor);
  visitor.Field("uiElements", uiElements);
}

void UiElementsRoot::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  // The index goes into the name, so the third entry is visited as uiElements[2].
  for (std::size_t i = 0; i < uiElements.size(); ++i)
    visitor.Required("uiElements[" + std::to_string(i) + "]", uiElements[i]);
}

}  // namespace core
