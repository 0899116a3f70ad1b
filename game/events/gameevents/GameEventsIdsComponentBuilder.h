/*
 * Gives GameEventsIdsComponent its builder type; all behaviour comes from the ComponentBuilderOf
 * template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/gameevents/GameEventsIdsComponent.h"

namespace project {

class GameEventsIdsComponentBuilder final : public core::ComponentBuilderOf<GameEventsIdsComponent> {};

}  // namespace project
