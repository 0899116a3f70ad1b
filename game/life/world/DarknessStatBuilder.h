/*
 * Gives DarknessStat a component builder, with all behaviour inherited from the template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/world/DarknessStat.h"

namespace project {

class DarknessStatBuilder final : public core::ComponentBuilderOf<DarknessStat> {};

}  // namespace project
