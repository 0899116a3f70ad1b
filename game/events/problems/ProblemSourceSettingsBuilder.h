/*
 * Builds ProblemSourceSettings components for blueprints, with ComponentBuilderOf supplying all of
 * the behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/problems/ProblemSourceSettings.h"

namespace project {

class ProblemSourceSettingsBuilder final : public core::ComponentBuilderOf<ProblemSourceSettings> {};

}  // namespace project
