#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/HouseholdIdsComponent.h"

namespace project {

// Puts the ids of the hero's households on the hero's blueprint.
class HouseholdIdsComponentBuilder final : public core::ComponentBuilderOf<HouseholdIdsComponent> {};

}  // namespace project
