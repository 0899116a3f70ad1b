/*
 * Lets a blueprint carry an ActionPointsStat; the base template does the work.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/economy/ActionPointsStat.h"

namespace project {

class ActionPointsStatBuilder final : public core::ComponentBuilderOf<ActionPointsStat> {};

}  // namespace project
