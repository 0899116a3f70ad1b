/*
 * Gives GameEffectsComponent its builder, with all behaviour taken from the ComponentBuilderOf
 * template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/effects/GameEffectsComponent.h"

namespace project {

class GameEffectsComponentBuilder final : public core::ComponentBuilderOf<GameEffectsComponent> {};

}  // namespace project
