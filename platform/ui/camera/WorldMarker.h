#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

// A spot of the flat world drawn at its object's ground position: a square of the colour, its side
// in world units, so it grows and shrinks with the zoom.
class WorldMarker final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<WorldMarker>(*this); }

  Color color = Color::White();
  float size = 1;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
