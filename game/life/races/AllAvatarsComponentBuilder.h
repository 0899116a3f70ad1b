#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/races/AllAvatarsComponent.h"

namespace project {

// Puts the list of avatar sets on the avatars manager's blueprint.
class AllAvatarsComponentBuilder final : public core::ComponentBuilderOf<AllAvatarsComponent> {};

}  // namespace project
