/*
 * Lets a blueprint carry a CreaturesBuildersComponent, whose name differs from this builder's own.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/generation/CreaturesBuildersComponent.h"

namespace project {

class CharacterBuildersComponentBuilder final : public core::ComponentBuilderOf<CreaturesBuildersComponent> {};

}  // namespace project
