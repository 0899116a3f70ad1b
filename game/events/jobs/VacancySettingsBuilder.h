#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/jobs/VacancySettings.h"

namespace project {

// Puts a vacancy's places, tenures and salary on its blueprint.
class VacancySettingsBuilder final : public core::ComponentBuilderOf<VacancySettings> {};

}  // namespace project
