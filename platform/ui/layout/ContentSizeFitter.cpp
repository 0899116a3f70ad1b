/*
 * Resizes the object's own rectangle, one axis at a time, to the minimum or preferred size that
 * its layout elements report. Those sizes must already be computed for the axis, which the layout
 * pass does before it calls the setters here.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include <array>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/EnumNames.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace platform {

namespace {

constexpr std::array<EnumName<FitMode>, 3> FitNames{
    {{FitMode::Unconstrained, "Unconstrained"}, {FitMode::MinSize, "MinSize"}, {FitMode::PreferredSize, "PreferredSize"}}};

// Without an object or a RectTransform nothing is set. If the object's elements report minimum 40
// and preferred 90, MinSize gives 40 and PreferredSize 90, whatever size the rectangle had before.
void Fit(const ContentSizeFitter& fitter, FitMode mode, Axis axis) {
  if (mode == FitMode::Unconstrained) return;
  const auto object = fitter.GetSceneObject();
  const auto rect = object ? object->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  rect->SetSizeWithCurrentAnchors(
      axis, mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis));
}

}  // namespace

void to_json(nlohmann::json& json, const FitMode& mode) { WriteEnumName<FitMode>(json, mode, FitNames); }
void from_json(const nlohmann::json& json, FitMode& mode) { ReadEnumName<FitMode>(json, mode, FitNames, "fit mode"); }

void ContentSizeFitter::SetLayoutHorizontal() { Fit(*this, horizontalFit, Axis::Horizontal); }
void ContentSizeFitter::SetLayoutVertical() { Fit(*this, verticalFit, Axis::Vertical); }

void ContentSizeFitter::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("horizontalFit", horizontalFit);
  visitor.Field("verticalFit", verticalFit);
}

}  // namespace platform
