#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/skills/SkillsIdsComponent.h"

namespace project {

// Puts the list of skills on the skills manager's blueprint.
class SkillsIdsComponentBuilder final : public core::ComponentBuilderOf<SkillsIdsComponent> {};

}  // namespace project
