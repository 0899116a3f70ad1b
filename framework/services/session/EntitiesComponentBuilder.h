#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/session/EntitiesComponent.h"

namespace core {

// The builder of the session blueprint's companion list (read-only, served from the blueprint).
class EntitiesComponentBuilder final : public ComponentBuilderOf<EntitiesComponent> {};

}  // namespace core
