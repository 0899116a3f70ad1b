/*
 * Builds and starts the tween that scales a rectangle's object.
 */
#include "framework/ui/handlers/ScaleTransition.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace core {

std::shared_ptr<platform::Tween> ScaleTransition::BaseTween() {
  const auto rectangle = transform.Get();
  return platform::Tweens::LocalScale(rectangle ? rectangle->GetSceneObject() : nullptr, {to, to, to}, info.duration);
}

void ScaleTransition::Play() {
  const auto rectangle = transform.Get();
  const auto object = rectangle ? rectangle->GetSceneObject() : nullptr;
  // Leaving before Tween() is called keeps a tween without a target from being built and then
  // cached for later plays.
  if (!object) return;
  object->GetTransform().SetLocalScale({from, from, 1});
  Tween()->Restart(true);
}

}  // namespace core
