/*
 * Sizes one of two front pieces to the filled width and switches the other off, so that the two
 * are not drawn together.
 */
#include "framework/ui/widgets/RoundedProgressBar.h"

#include <algorithm>

#include "platform/engine/objects/SceneObject.h"

namespace core {

void RoundedProgressBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  const auto backRect = back.Get();
  const auto circle = frontCircle.Get();
  const auto semicircle = frontSemicircleMask.Get();
  if (!backRect || !circle || !semicircle) return;
  const float width = backRect->Size().x;
  if (width <= 0) return;
  const float filled = value * width;
  // With the default diameter of 64 and a back 400 wide, a value of 0.1 fills 40 and picks the
  // semicircle, while 0.5 fills 200 and picks the circle.
  const bool wide = circleDiameter <= filled;
  const auto& front = wide ? circle : semicircle;
  const auto& other = wide ? semicircle : circle;
  other->GetSceneObject()->SetActive(false);
  front->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, filled);
  front->GetSceneObject()->SetActive(true);
}

}  // namespace core
