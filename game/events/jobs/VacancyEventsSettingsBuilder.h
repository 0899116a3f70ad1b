#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/jobs/VacancyEventsSettings.h"

namespace project {

// Puts a vacancy's quota and events on its blueprint.
class VacancyEventsSettingsBuilder final : public core::ComponentBuilderOf<VacancyEventsSettings> {};

}  // namespace project
