#pragma once

#include "platform/ui/RectTransform.h"

namespace platform {

// The sizes the layout elements of one object ask for together (see ILayoutElement): the minimum and
// preferred default to 0, the flexible to 0; the preferred is never below the minimum.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, Axis axis);
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  // Whether a layout group leaves the object out (an inactive object, or LayoutElement.ignoreLayout).
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace platform
