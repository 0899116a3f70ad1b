/*
 * Gives effects their shared handling of the scene object, moving it and releasing it; both do
 * nothing without an object.
 */
#include "framework/ui/effects/VisualEffect.h"

#include "framework/services/assets/AssetSystem.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

VisualEffect& VisualEffect::SetPosition(platform::Vector3 point) {
  if (const auto object = GetSceneObject()) object->GetTransform().SetPosition(point);
  return *this;
}

void VisualEffect::ReleaseObject() {
  if (const auto object = GetSceneObject()) AssetSystem::Release(object);
}

}  // namespace core
