/*
 * Gives MagicWorldDiscoveredComponent a component builder, with all behaviour inherited from the
 * template and none added.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"

namespace project {

class MagicWorldDiscoveredComponentBuilder final : public core::ComponentBuilderOf<MagicWorldDiscoveredComponent> {};

}  // namespace project
