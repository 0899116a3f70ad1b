/*
 * Gives an item kind's settings a builder of their own, adding nothing to the generic one.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/items/ItemSettings.h"

namespace project {

class ItemSettingsBuilder final : public core::ComponentBuilderOf<ItemSettings> {};

}  // namespace project
