#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/scenarios/ScenariosComponent.h"

namespace core {

// The builder of the tutorial blueprint's scenario list (read-only).
class ScenariosComponentBuilder final : public ComponentBuilderOf<ScenariosComponent> {};

}  // namespace core
