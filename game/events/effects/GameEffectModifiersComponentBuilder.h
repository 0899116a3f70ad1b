/*
 * Gives GameEffectModifiersComponent its builder, with all behaviour taken from the
 * ComponentBuilderOf template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/effects/GameEffectModifiersComponent.h"

namespace project {

class GameEffectModifiersComponentBuilder final : public core::ComponentBuilderOf<GameEffectModifiersComponent> {};

}  // namespace project
