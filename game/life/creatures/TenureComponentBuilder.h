#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/TenureComponent.h"

namespace project {

// Puts years of work on blueprints.
class TenureComponentBuilder final : public core::ComponentBuilderOf<TenureComponent> {};

}  // namespace project
