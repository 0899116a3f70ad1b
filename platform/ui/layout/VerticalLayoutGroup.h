#pragma once

#include <memory>

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

// Stacks the children in a column, from the top down.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<VerticalLayoutGroup>(*this); }
};

}  // namespace platform
