#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/AgeStat.h"

namespace project {

// Puts a creature's age on blueprints.
class AgeComponentBuilder final : public core::ComponentBuilderOf<AgeStat> {};

}  // namespace project
