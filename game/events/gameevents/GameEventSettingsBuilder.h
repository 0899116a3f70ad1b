/*
 * Names the builder for GameEventSettings, which RegisterGameEventBuilders registers; the template
 * supplies its behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/gameevents/GameEventSettings.h"

namespace project {

class GameEventSettingsBuilder final : public core::ComponentBuilderOf<GameEventSettings> {};

}  // namespace project
