/*
 * Builds ProblemSettings components for blueprints, with ComponentBuilderOf supplying all of the
 * behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/problems/ProblemSettings.h"

namespace project {

class ProblemSettingsBuilder final : public core::ComponentBuilderOf<ProblemSettings> {};

}  // namespace project
