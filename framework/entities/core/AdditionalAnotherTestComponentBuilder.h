#pragma once

#include <string_view>

#include "framework/entities/core/AnotherTestComponent.h"
#include "framework/entities/core/ComponentBuilderOf.h"

namespace core {

// A second builder class of the second test component, bound under its own name.
class AdditionalAnotherTestComponentBuilder final : public ComponentBuilderOf<AnotherTestComponent> {
 public:
  static constexpr std::string_view NameBinding = "AdditionalAnotherTest";
};

}  // namespace core
