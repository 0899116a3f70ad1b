/*
 * Holds four whole-number side insets that are saved and loaded as JSON fields under their own
 * names.
 */
#pragma once

#include "platform/core/JsonFields.h"

namespace platform {

// Padding inside a rectangle, in canvas units.
struct RectOffset final : public JsonFields {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  RectOffset() = default;
  RectOffset(int left, int right, int top, int bottom) : left(left), right(right), top(top), bottom(bottom) {}

  // The total taken from a width: left 10 and right 20 give 30. Nothing clamps the sides, so
  // negative values reduce the sum.
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override {
    visitor.Field("left", left);
    visitor.Field("right", right);
    visitor.Field("top", top);
    visitor.Field("bottom", bottom);
  }
};

}  // namespace platform
