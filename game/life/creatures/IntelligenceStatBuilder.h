/*
 * Lets a blueprint carry an IntelligenceStat; the base template does the work.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/IntelligenceStat.h"

namespace project {

class IntelligenceStatBuilder final : public core::ComponentBuilderOf<IntelligenceStat> {};

}  // namespace project
