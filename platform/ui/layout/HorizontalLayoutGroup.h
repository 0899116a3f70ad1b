#pragma once

#include <memory>

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

// Stacks the children in a row, from the left.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<HorizontalLayoutGroup>(*this); }
};

}  // namespace platform
