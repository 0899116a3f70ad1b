#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/skills/SkillSettings.h"

namespace project {

// Puts a skill's settings on its blueprint.
class SkillSettingsBuilder final : public core::ComponentBuilderOf<SkillSettings> {};

}  // namespace project
