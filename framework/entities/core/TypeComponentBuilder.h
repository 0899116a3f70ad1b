#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/TypeComponent.h"

namespace core {

// The builder of an entity's type.
class TypeComponentBuilder final : public ComponentBuilderOf<TypeComponent> {};

}  // namespace core
