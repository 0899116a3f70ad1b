/*
 * Takes the id from the component's own calculation, so both sides of a binding show the same
 * number.
 */
#include "framework/services/scenes/SceneObjectLinkBehaviour.h"

#include "framework/entities/core/SceneObjectLinkComponent.h"

namespace core {

std::int32_t SceneObjectLinkBehaviour::SceneObjectId() const { return SceneObjectLinkComponent::CalculateSceneObjectId(typeAlias, number); }

}  // namespace core
