#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/widgets/ScrollMovementType.h"

namespace platform {

// A viewport over larger content, moved by dragging (with inertia after release) and by the wheel,
// vertically, horizontally or both. The normalized position runs from 0 to 1 over the scrollable
// range: vertically 1 is the top and 0 the bottom, horizontally 0 is the left. Content smaller than
// the viewport stays at its pivot's side. The viewport (its own object when none is named) clips only
// when it carries a RectMask.
class ScrollRect final : public EngineComponent,
                         public JsonFields,
                         public ITemplateReferences,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<ScrollRect>(*this); }

  SceneReference<RectTransform> content;
  SceneReference<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovementType movementType = ScrollMovementType::Elastic;
  // Seconds the content takes to spring most of the way back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the speed left after one second of coasting.
  float decelerationRate = 0.135f;
  // Canvas units one wheel notch moves.
  float scrollSensitivity = 60;

  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(position, 0); }
  float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(position, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void VisitReferences(TemplateReferenceVisitor& visitor) override;

 protected:
  // Inertia and the elastic return, once a frame.
  void OnFrameUpdate() override;
  void OnDisabled() override;
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<RectTransform> ViewRect() const;
  // Viewport and content rectangles in the content's parent units.
  bool Bounds(Rect& view, Rect& contentBounds) const;
  // How far the content must move back into place if it moved by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  // Screen pixels to the content parent's units.
  Vector2 PointerToLocal(Vector2 screenPosition) const;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;
};

}  // namespace platform
