#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

// Lets the pointer hit the graphics of its canvas. A canvas without a running raycaster is drawn but
// takes no pointer events; switching the raycaster off is how a screen stops taking input.
class GraphicRaycaster final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<GraphicRaycaster>(*this); }

 protected:
  void VisitJsonFields(JsonFieldVisitor&) override {}
};

}  // namespace platform
