/*
 * Gives derived graphics their shared JSON fields; the tint stays out of them.
 */
#include "platform/ui/Graphic.h"

namespace platform {

void Graphic::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("color", color);
  visitor.Field("raycastTarget", raycastTarget);
}

}  // namespace platform
