/*
 * Measures a stack of children and then places them, with axis 0 for widths and 1 for heights. The
 * calculate calls store the group's totals per axis, and the set calls read those totals together
 * with the rectangle's current size, so each axis must be calculated before it is set. The child
 * list is gathered only in the horizontal calculation and reused by the other three steps, which
 * makes that call the first of every pass.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace platform {

namespace {

Axis AxisOf(int axis) { return axis == 0 ? Axis::Horizontal : Axis::Vertical; }

}  // namespace

// Starts from an empty list, so children removed, deactivated or set to ignore layout since the
// last pass drop out.
void HorizontalOrVerticalLayoutGroup::CollectChildren() {
  rectChildren_.clear();
  const auto object = GetSceneObject();
  if (!object) return;
  for (const auto& child : object->Children()) {
    const auto rect = child->GetComponent<RectTransform>();
    if (rect && !LayoutUtility::IgnoresLayout(*rect)) rectChildren_.push_back(rect);
  }
}

float HorizontalOrVerticalLayoutGroup::OwnSize(int axis) const {
  const auto object = GetSceneObject();
  const auto rect = object ? object->GetComponent<RectTransform>() : nullptr;
  if (!rect) return 0;
  const Vector2 size = rect->Size();
  return axis == 0 ? size.x : size.y;
}

// Reads the alignment as a cell of a three by three grid, giving 0, 0.5 or 1 from the left or top.
// Value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
  const int value = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // An uncontrolled child reports its sizeDelta as both minimum and preferred, so the group never
  // plans to shrink it.
  if (!controlSize) {
    min = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, AxisOf(axis));
    preferred = LayoutUtility::GetPreferredSize(child, AxisOf(axis));
    flexible = LayoutUtility::GetFlexibleSize(child, AxisOf(axis));
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True when the axis runs across the stack: heights in a row, widths in a column. Across, the
  // largest child decides the totals; along, the children add up.
  const bool alongOtherAxis = isVertical_ != (axis == 1);
  for (const auto& child : rectChildren_) {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // Each child added a spacing but there is one gap fewer than children. An empty group has none
  // to take back and asks for its padding alone.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalMin_[axis] = totalMin;
  // Preferred is kept at or above minimum, so the interpolation in SetChildrenAlongAxis never
  // divides by a negative range.
  totalPreferred_[axis] = std::max(totalMin, totalPreferred);
  totalFlexible_[axis] = totalFlexible;
}

// Shares out the room left after content and padding by the alignment. With size 200, padding 10
// on both sides, content 100 and alignment 0.5, the surplus is 80 and the start 10 + 40 = 50.
// Content that is too large makes the surplus negative, so centred children stick out on both
// sides.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float requiredSpace =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  const float surplus = OwnSize(axis) - requiredSpace;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const float size = OwnSize(axis);
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical_ != (axis == 1);
  const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
  // The slot may be larger than an uncontrolled child, which then keeps its size and is aligned
  // inside: a child of 100 in a slot of 140 at 0.5 moves by 20.
  const auto place = [&](RectTransform& child, float position, float childSize) {
    if (controlSize) {
      child.SetInsetAndSizeFromParentEdge(edge, position, childSize);
    } else {
      const float own = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
      child.SetInsetAndSizeFromParentEdge(edge, position + (childSize - own) * alignment, own);
    }
  };
  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    for (const auto& child : rectChildren_) {
      float min = 0;
      float preferred = 0;
      float flexible = 0;
      ChildSizes(*child, axis, min, preferred, flexible);
      // A flexible child fills the inner room, another stops at its preferred size, and neither
      // goes below its minimum. With inner room 80, minimum 20 and preferred 50, the result is 80
      // or 50. The inner max keeps the upper bound from falling below the lower one, which
      // std::clamp requires.
      const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      place(*child, StartOffset(axis, required), required);
    }
    return;
  }
  float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  const float surplus = size - totalPreferred_[axis];
  // Spare room either moves the whole stack by the alignment, when no child is flexible, or is
  // divided by flexibility. The test for zero also guards the division.
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0)
      position = StartOffset(axis, totalPreferred_[axis] - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()));
    else
      flexibleMultiplier = surplus / totalFlexible_[axis];
  }
  float minMaxLerp = 0;
  // Equal totals leave no range to interpolate and would divide by zero; 0 then gives each child
  // its minimum.
  if (totalMin_[axis] != totalPreferred_[axis])
    minMaxLerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
  for (const auto& child : rectChildren_) {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    // Take two children of minimum 50, preferred 100 and flexibility 1, with spacing 10 and no
    // padding. At size 160 the lerp is (160 - 110) / 100 = 0.5 and each gets 75; at 300 the
    // surplus of 90 adds 45 to each preferred 100.
    const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    place(*child, position, childSize);
    position += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("padding", padding);
  visitor.Field("spacing", spacing);
  visitor.Field("childAlignment", childAlignment);
  visitor.Field("childControlWidth", childControlWidth);
  visitor.Field("childControlHeight", childControlHeight);
  visitor.Field("childForceExpandWidth", childForceExpandWidth);
  visitor.Field("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace platform
