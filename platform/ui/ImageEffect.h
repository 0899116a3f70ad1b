#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/ui/EffectMode.h"

namespace platform {

class SceneObject;

// A colour filter over the image of its object while it is enabled: grey, sepia or negative colours,
// mixed with the own ones by the factor (1 the filter alone). Buttons switch its mode per state.
// Designer fields: "effectMode" ("None"), "effectFactor" (1).
class ImageEffect final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<ImageEffect>(*this); }

  EffectMode effectMode = EffectMode::None;
  float effectFactor = 1;

  // The colour through the filter; alpha stays.
  static Color Apply(const Color& color, EffectMode mode, float factor);
  // The running effect of the object that changes something, or nothing.
  static std::shared_ptr<const ImageEffect> On(const SceneObject& object);

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
