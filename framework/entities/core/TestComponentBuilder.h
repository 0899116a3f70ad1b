#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/TestComponent.h"

namespace core {

// The builder of the framework's test component.
class TestComponentBuilder final : public ComponentBuilderOf<TestComponent> {};

}  // namespace core
