#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/jobs/CompaniesIdsComponent.h"

namespace project {

// Puts the list of companies on the jobs manager's blueprint.
class CompaniesIdsComponentBuilder final : public core::ComponentBuilderOf<CompaniesIdsComponent> {};

}  // namespace project
