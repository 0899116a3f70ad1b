/*
 * Lets a blueprint carry a LuckStat, built by the base template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/LuckStat.h"

namespace project {

class LuckStatBuilder final : public core::ComponentBuilderOf<LuckStat> {};

}  // namespace project
