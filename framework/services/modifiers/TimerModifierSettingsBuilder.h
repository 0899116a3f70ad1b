/*
 * Gives TimerModifierSettings its component builder, entirely through the ComponentBuilderOf
 * template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/modifiers/TimerModifierSettings.h"

namespace core {

class TimerModifierSettingsBuilder final : public ComponentBuilderOf<TimerModifierSettings> {};

}  // namespace core
