#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/CharacterNameComponent.h"

namespace project {

// Puts a fixed name on blueprints.
class CharacterNameComponentBuilder final : public core::ComponentBuilderOf<CharacterNameComponent> {};

}  // namespace project
