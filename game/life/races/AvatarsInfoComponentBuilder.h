#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/races/AvatarsInfoComponent.h"

namespace project {

// Puts a fixed avatar set on blueprints.
class AvatarsInfoComponentBuilder final : public core::ComponentBuilderOf<AvatarsInfoComponent> {};

}  // namespace project
