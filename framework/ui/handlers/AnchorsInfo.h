/*
 * Keeps a pair of anchors as plain values, filled through JSON fields or copied from a live
 * rectangle, so that a placement can be stored and applied later.
 */
#pragma once

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/ui/RectTransform.h"

namespace core {

// A placement of a rectangle by its anchors. Designer fields: "anchorMin", "anchorMax".
class AnchorsInfo final : public platform::JsonFields {
 public:
  platform::Vector2 anchorMin;
  platform::Vector2 anchorMax;

  // Takes a snapshot: later changes to the rectangle do not reach the result, and only its two
  // anchors are read.
  static AnchorsInfo Create(const platform::RectTransform& rectangle) {
    AnchorsInfo info;
    info.anchorMin = rectangle.anchorMin;
    info.anchorMax = rectangle.anchorMax;
    return info;
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("anchorMin", anchorMin);
    visitor.Field("anchorMax", anchorMax);
  }
};

}  // namespace core
