#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/AnotherTestComponent.h"

namespace core {

// The builder of the second test component.
class AnotherTestComponentBuilder final : public ComponentBuilderOf<AnotherTestComponent> {};

}  // namespace core
