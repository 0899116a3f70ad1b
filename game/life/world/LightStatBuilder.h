/*
 * Gives LightStat a component builder, with all behaviour inherited from the template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/world/LightStat.h"

namespace project {

class LightStatBuilder final : public core::ComponentBuilderOf<LightStat> {};

}  // namespace project
