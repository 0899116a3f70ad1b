/*
 * Answers the button's state changes by tweening the target's local scale, to full size for normal
 * and to pressedScale for pressed.
 */
#include "game/screens/elements/ScaleTransition.h"

#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace project {

void ScaleTransition::OnNormal() { ScaleTo({1, 1, 1}); }

void ScaleTransition::OnPressed() { ScaleTo({pressedScale.x, pressedScale.y, 0}); }

// Both states share one tween member. A target that is unset or has no scene object is left alone.
void ScaleTransition::ScaleTo(platform::Vector3 scale) {
  const auto rect = target.Get();
  const auto object = rect ? rect->GetSceneObject() : nullptr;
  if (!object) return;
  tween.Play(platform::Tweens::LocalScale(object, scale, transitionDuration));
}

void ScaleTransition::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("target", target);
  visitor.Field("pressedScale", pressedScale);
  visitor.Field("transitionDuration", transitionDuration);
}

}  // namespace project
