#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/races/RacesComponent.h"

namespace project {

// Puts a list of races on blueprints.
class RacesComponentBuilder final : public core::ComponentBuilderOf<RacesComponent> {};

}  // namespace project
