#pragma once

#include <array>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPlacement.h"

namespace platform {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of a UI object, relative to its parent's: the anchors pick a point or area of the
// parent's rectangle (0 to 1 on each axis), the size delta is added to the anchored area's size, and
// the anchored position moves the pivot (0 to 1 within the own rectangle) away from its anchored
// point. The object's local scale (x, y) scales the rectangle and its children about the pivot;
// rotation is not used on canvases. Units are canvas units; y grows upwards.
class RectTransform final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<RectTransform>(*this); }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  // The parent's UI rectangle, or nothing for the top of a UI tree (a root canvas sizes its own).
  std::shared_ptr<RectTransform> ParentRect() const;

  // The rectangle around the pivot in the parent's units: x and y are minus pivot times size.
  Rect LocalRect() const;
  Vector2 Size() const { return LocalRect().Size(); }
  // The rectangle on the canvas, and where its corners are: bottom-left, top-left, top-right,
  // bottom-right (z is 0).
  Rect WorldRect() const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  // Where this rectangle and its children lie on the canvas; the walks compute it top down instead.
  UiPlacement Placement() const;
  UiPlacement PlaceIn(const UiPlacement& parent) const;

  // The size on the axis becomes the given one, the anchors kept.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to the parent's edge at the inset, with the size on that edge's axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
