#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/InitializedComponent.h"

namespace core {

// The builder of an entity's initialization settings.
class InitializedComponentBuilder final : public ComponentBuilderOf<InitializedComponent> {};

}  // namespace core
