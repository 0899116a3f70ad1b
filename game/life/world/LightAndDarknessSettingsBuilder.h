/*
 * Gives LightAndDarknessSettings a component builder, with all behaviour inherited from the
 * template and none added.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/world/LightAndDarknessSettings.h"

namespace project {

class LightAndDarknessSettingsBuilder final : public core::ComponentBuilderOf<LightAndDarknessSettings> {};

}  // namespace project
