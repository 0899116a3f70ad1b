#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/races/AvatarsComponent.h"

namespace project {

// Puts an avatar set's pictures on its blueprint.
class AvatarsComponentBuilder final : public core::ComponentBuilderOf<AvatarsComponent> {};

}  // namespace project
