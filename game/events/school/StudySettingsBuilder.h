#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/school/StudySettings.h"

namespace project {

// Puts a study's most points, skill, year-end effects and conditions on its blueprint.
class StudySettingsBuilder final : public core::ComponentBuilderOf<StudySettings> {};

}  // namespace project
