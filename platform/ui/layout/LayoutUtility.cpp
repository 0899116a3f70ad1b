/*
 * Answers what size an object asks for by weighing the layout elements on it against each other.
 * Groups and fitters both read sizes through here, so the same priority rules hold for both.
 * Results are not cached; each call asks the elements again.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutElement.h"

namespace platform {

namespace {

float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& read, float fallback) {
  const auto object = rect.GetSceneObject();
  if (!object) return fallback;
  float value = fallback;
  int priority = -1;
  for (const auto& element : ExecuteEvents::Handlers<ILayoutElement>(*object)) {
    const float said = read(*element);
    // A negative size is no answer, so the element cannot block one of lower priority.
    if (said < 0) continue;
    const int elementPriority = element->LayoutPriority();
    // If priority 0 says 120 and priority 1 says 80, the result is 80; at equal priority the
    // larger, 120, wins. The order of the elements does not matter.
    if (elementPriority > priority) {
      value = said;
      priority = elementPriority;
    } else if (elementPriority == priority) {
      value = std::max(value, said);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                                  : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  const float preferred = axis == Axis::Horizontal
                              ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                              : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // Minimum and preferred may come from different elements, so a minimum of 60 lifts a preferred
  // 40 to 60.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                                  : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  const auto object = rect.GetSceneObject();
  // An inactive child takes neither room nor spacing in its parent's group.
  if (!object || !object->ActiveInHierarchy()) return true;
  const auto element = object->GetComponent<LayoutElement>();
  // A disabled LayoutElement has no say here, so its object stays in the group even with
  // ignoreLayout set.
  return element && element->Enabled() && element->ignoreLayout;
}

}  // namespace platform
