/*
 * Gives blueprints a builder for the generation steps, with ComponentBuilderOf's behaviour and
 * nothing added.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/generation/GenerationStrategiesSettings.h"

namespace project {

class GenerationStrategiesSettingsBuilder final : public core::ComponentBuilderOf<GenerationStrategiesSettings> {};

}  // namespace project
