#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"

namespace core {

// The builder of the link to a scene object placed by designers (read-only, served from the blueprint).
class SceneObjectLinkComponentBuilder final : public ComponentBuilderOf<SceneObjectLinkComponent> {};

}  // namespace core
