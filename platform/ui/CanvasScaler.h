#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// How many pixels a canvas unit is. With ScaleWithScreenSize the canvas keeps the reference size on
// the matched side: match 1 (the default) keeps the reference height of 1920, so a portrait layout
// fits any window and only the width varies; 0 keeps the width; between, the logarithmic blend.
class CanvasScaler final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<CanvasScaler>(*this); }

  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 1;

  // Pixels per canvas unit on a screen of the size.
  float ScaleFor(float screenWidth, float screenHeight) const;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
