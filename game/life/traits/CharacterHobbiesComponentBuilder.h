#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/traits/CharacterHobbiesComponent.h"

namespace project {

// Puts fixed hobbies on blueprints.
class CharacterHobbiesComponentBuilder final : public core::ComponentBuilderOf<CharacterHobbiesComponent> {};

}  // namespace project
