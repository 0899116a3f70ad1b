#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/jobs/VacanciesIdsComponent.h"

namespace project {

// Puts a career's vacancies on its blueprint.
class VacanciesIdsComponentBuilder final : public core::ComponentBuilderOf<VacanciesIdsComponent> {};

}  // namespace project
