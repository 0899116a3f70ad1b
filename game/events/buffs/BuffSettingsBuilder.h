/*
 * Provides the blueprint builder for BuffSettings, with all behaviour inherited from
 * core::ComponentBuilderOf.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/buffs/BuffSettings.h"

namespace project {

class BuffSettingsBuilder final : public core::ComponentBuilderOf<BuffSettings> {};

}  // namespace project
