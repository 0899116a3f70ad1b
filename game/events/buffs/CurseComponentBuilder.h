/*
 * Provides the blueprint builder for CurseComponent, with all behaviour inherited from
 * core::ComponentBuilderOf.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/buffs/CurseComponent.h"

namespace project {

class CurseComponentBuilder final : public core::ComponentBuilderOf<CurseComponent> {};

}  // namespace project
