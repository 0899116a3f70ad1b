/*
 * Resolves the groups and the rectangle at show time and lays them out through HandlerDelay,
 * skipping what has been destroyed by then.
 */
#include "framework/ui/handlers/ForceRebuildLayoutHandler.h"

#include "framework/ui/handlers/HandlerDelay.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace core {

void ForceRebuildLayoutHandler::OnShow(UIElement&, TransitionMode) {
  std::vector<platform::ObjectHandle<platform::HorizontalOrVerticalLayoutGroup>> groups;
  for (const auto& group : specificGroups) groups.emplace_back(group.Get());
  const platform::ObjectHandle<platform::RectTransform> rectangle(rectTransform.Get());
  HandlerDelay::After(showDelay, [groups, rectangle] {
    for (const auto& handle : groups)
      if (const auto group = handle.Get()) {
        // Placement uses the sizes gathered by the Calculate calls, so these come first.
        group->CalculateLayoutInputHorizontal();
        group->CalculateLayoutInputVertical();
        group->SetLayoutHorizontal();
        group->SetLayoutVertical();
      }
    // Runs after the loop, so the rebuild starts from groups already laid out.
    if (const auto live = rectangle.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*live);
  });
}

}  // namespace core
