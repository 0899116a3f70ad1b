/*
 * Lets blueprints carry a health stat through the shared builder template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/HealthStat.h"

namespace project {

class HealthStatBuilder final : public core::ComponentBuilderOf<HealthStat> {};

}  // namespace project
