/*
 * Gives CostComponent its component builder, entirely through the ComponentBuilderOf template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/purchases/CostComponent.h"

namespace core {

class CostComponentBuilder final : public ComponentBuilderOf<CostComponent> {};

}  // namespace core
