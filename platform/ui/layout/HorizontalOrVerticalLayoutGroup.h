#pragma once

#include <memory>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/RectOffset.h"

namespace platform {

// Stacks the active children in a row or a column (top down) inside the padding, spacing between.
// Along the stack each child gets its minimum, then towards its preferred size as room allows, then
// the room left shared by flexibility; across, the room inside the padding. A child's size is set only
// on the axes the group controls; otherwise the child keeps its own and is placed by the alignment.
// Force-expand counts each child at least 1 flexible. The group asks for the stack's sizes itself.
class HorizontalOrVerticalLayoutGroup : public EngineComponent,
                                        public JsonFields,
                                        public ILayoutElement,
                                        public ILayoutController {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAlignment childAlignment = TextAlignment::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }
  int LayoutPriority() const override { return 0; }

  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  void CollectChildren();
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  float OwnSize(int axis) const;

  bool isVertical_;
  std::vector<std::shared_ptr<RectTransform>> rectChildren_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace platform
