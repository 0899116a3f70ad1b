/*
 * Lets a blueprint carry ShopSettings; the base template supplies all behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/shops/ShopSettings.h"

namespace project {

class ShopSettingsBuilder final : public core::ComponentBuilderOf<ShopSettings> {};

}  // namespace project
