/*
 * Visits the default scene as a nested JSON object, creating an empty one first if none is set.
 */
#include "framework/services/scenes/SessionScenes.h"

namespace core {

void SessionScenes::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  if (!defaultScene) defaultScene = std::make_shared<SceneInfo>();
  visitor.Field("defaultScene", *defaultScene);
}

}  // namespace core
