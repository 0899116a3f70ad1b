#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/pets/BreedComponent.h"

namespace project {

class BreedComponentBuilder final : public core::ComponentBuilderOf<BreedComponent> {};

}  // namespace project
