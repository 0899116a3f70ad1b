#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/races/RaceComponent.h"

namespace project {

// Puts a creature's race on blueprints.
class RaceComponentBuilder final : public core::ComponentBuilderOf<RaceComponent> {};

}  // namespace project
