/*
 * Builds the problems manager's ProblemSourcesIdsComponent for blueprints, with ComponentBuilderOf
 * supplying all of the behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/problems/ProblemSourcesIdsComponent.h"

namespace project {

class ProblemSourcesIdsComponentBuilder final : public core::ComponentBuilderOf<ProblemSourcesIdsComponent> {};

}  // namespace project
