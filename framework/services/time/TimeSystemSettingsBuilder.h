#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/time/TimeSystemSettings.h"

namespace core {

// The builder of the time settings.
class TimeSystemSettingsBuilder final : public ComponentBuilderOf<TimeSystemSettings> {};

}  // namespace core
