#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/school/SchoolSettings.h"

namespace project {

// Puts the school's point rate and its year-end event on its blueprint.
class SchoolSettingsBuilder final : public core::ComponentBuilderOf<SchoolSettings> {};

}  // namespace project
