#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/school/CoursesSettings.h"

namespace project {

// Puts the courses' game events on their blueprint.
class CoursesSettingsBuilder final : public core::ComponentBuilderOf<CoursesSettings> {};

}  // namespace project
