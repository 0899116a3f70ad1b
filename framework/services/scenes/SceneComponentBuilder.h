#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/scenes/SceneComponent.h"

namespace core {

// The builder of a scene component.
class SceneComponentBuilder final : public ComponentBuilderOf<SceneComponent> {};

}  // namespace core
