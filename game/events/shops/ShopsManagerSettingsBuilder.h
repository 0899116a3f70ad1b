/*
 * Lets a blueprint carry ShopsManagerSettings; the base template supplies all behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/shops/ShopsManagerSettings.h"

namespace project {

class ShopsManagerSettingsBuilder final : public core::ComponentBuilderOf<ShopsManagerSettings> {};

}  // namespace project
