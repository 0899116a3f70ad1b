#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/stats/StatIdComponent.h"

namespace core {

// The blueprint entry of a modifier's target stat.
class StatIdComponentBuilder final : public ComponentBuilderOf<StatIdComponent> {};

}  // namespace core
