/*
 * Gives the component kinds a builder for TurnSettings, adding nothing itself.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/turns/TurnSettings.h"

namespace project {

class TurnSettingsBuilder final : public core::ComponentBuilderOf<TurnSettings> {};

}  // namespace project
