#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/jobs/JobManagerSettings.h"

namespace project {

// Puts the yearly offer's ranges on the jobs manager's blueprint.
class JobManagerSettingsBuilder final : public core::ComponentBuilderOf<JobManagerSettings> {};

}  // namespace project
