#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/skills/SkillsProfileComponent.h"

namespace project {

// Puts skill levels (or, on a vacancy, requirements) on blueprints.
class SkillsProfileComponentBuilder final : public core::ComponentBuilderOf<SkillsProfileComponent> {};

}  // namespace project
