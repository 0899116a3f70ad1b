/*
 * Puts a pet's event and upkeep status on blueprints through ComponentBuilderOf.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/pets/PetStatusComponent.h"

namespace project {

class PetStatusComponentBuilder final : public core::ComponentBuilderOf<PetStatusComponent> {};

}  // namespace project
