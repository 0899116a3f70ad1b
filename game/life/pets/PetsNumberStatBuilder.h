/*
 * Puts the allowed number of living pets on blueprints through ComponentBuilderOf.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/pets/PetsNumberStat.h"

namespace project {

class PetsNumberStatBuilder final : public core::ComponentBuilderOf<PetsNumberStat> {};

}  // namespace project
