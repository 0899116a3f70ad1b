/*
 * Passes a scene object to the one installed releaser, or destroys it when none is set.
 */
#include "framework/entities/controllers/SceneObjectReleaser.h"

namespace core {

namespace {
SceneObjectReleaser::Releaser& CurrentReleaser() {
  static SceneObjectReleaser::Releaser releaser;
  return releaser;
}
}  // namespace

void SceneObjectReleaser::Release(const SceneObjectPtr& sceneObject) {
  // Empty and already destroyed objects stop here, so the releaser is not handed one.
  if (!sceneObject || sceneObject->IsDestroyed()) return;
  if (CurrentReleaser())
    CurrentReleaser()(sceneObject);
  else
    sceneObject->Destroy();
}

void SceneObjectReleaser::SetReleaser(Releaser releaser) { CurrentReleaser() = std::move(releaser); }

}  // namespace core
