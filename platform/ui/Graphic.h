#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/math/Color.h"
#include "platform/tweens/ITweenableColor.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

// Something drawn in its UI rectangle, and what the pointer hits: a running graphic with raycastTarget
// on takes pointer events for its object. The tint multiplies the colour (buttons set it per state).
// Authored tween animations fade and tint its colour.
class Graphic : public EngineComponent, public JsonFields, public ITweenableColor {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  const Color& Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // The colour drawn, before the groups' alpha.
  Color DrawnColor() const { return color * tint_; }

  Color TweenColor() const override { return color; }
  void SetTweenColor(const Color& value) override { color = value; }

  virtual void Draw(const UiDrawContext& context) const = 0;
  // Whether the point on the canvas hits it, given its rectangle there; the rectangle by default.
  virtual bool IsRaycastHit(Vector2 canvasPoint, const Rect& canvasRect) const { return canvasRect.Contains(canvasPoint); }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  Color tint_ = Color::White();
};

}  // namespace platform
