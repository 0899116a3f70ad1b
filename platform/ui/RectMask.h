#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

// Clips the drawing and the pointer hits of everything below its object to its rectangle; the
// viewport of a scroll view carries one.
class RectMask final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<RectMask>(*this); }

 protected:
  void VisitJsonFields(JsonFieldVisitor&) override {}
};

}  // namespace platform
