#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/ui/layout/ILayoutController.h"

namespace platform {

enum class FitMode : std::uint8_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its own rectangle to what its content asks for (a layout group's stack, a text), per axis.
class ContentSizeFitter final : public EngineComponent, public JsonFields, public ILayoutController {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<ContentSizeFitter>(*this); }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  bool ControlsOwnRect() const override { return true; }

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
