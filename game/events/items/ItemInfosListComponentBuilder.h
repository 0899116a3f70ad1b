/*
 * Gives the item catalog's list component a builder of its own, adding nothing to the generic one.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/items/ItemInfosListComponent.h"

namespace project {

class ItemInfosListComponentBuilder final : public core::ComponentBuilderOf<ItemInfosListComponent> {};

}  // namespace project
