/*
 * Visits the scene as a nested JSON object, creating an empty SceneInfo first because the visitor
 * is handed a reference.
 */
#include "framework/services/scenes/SceneComponent.h"

namespace core {

void SceneComponent::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  if (!sceneInfo) sceneInfo = std::make_shared<SceneInfo>();
  visitor.Field("sceneInfo", *sceneInfo);
}

}  // namespace core
