/*
 * Supplies the component builder for RestrictionsSettings, with all behaviour inherited from the
 * template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/restrictions/RestrictionsSettings.h"

namespace project {

class RestrictionsSettingsBuilder final : public core::ComponentBuilderOf<RestrictionsSettings> {};

}  // namespace project
