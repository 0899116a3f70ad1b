/*
 * Gives the component kinds a builder for GameplaySettings, with all behaviour inherited.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/turns/GameplaySettings.h"

namespace project {

class GameplaySettingsBuilder final : public core::ComponentBuilderOf<GameplaySettings> {};

}  // namespace project
