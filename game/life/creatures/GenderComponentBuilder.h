#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/GenderComponent.h"

namespace project {

// Puts a gender (or, on an avatar set, gender bits) on blueprints.
class GenderComponentBuilder final : public core::ComponentBuilderOf<GenderComponent> {};

}  // namespace project
