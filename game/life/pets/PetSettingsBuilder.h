/*
 * Puts a pet's settings on blueprints; the inherited ComponentBuilderOf does the work.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/pets/PetSettings.h"

namespace project {

class PetSettingsBuilder final : public core::ComponentBuilderOf<PetSettings> {};

}  // namespace project
