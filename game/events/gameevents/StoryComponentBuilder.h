/*
 * Gives StoryComponent its builder type, with all behaviour inherited from the ComponentBuilderOf
 * template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/gameevents/StoryComponent.h"

namespace project {

class StoryComponentBuilder final : public core::ComponentBuilderOf<StoryComponent> {};

}  // namespace project
