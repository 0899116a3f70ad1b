/*
 * Passes the marker's colour and side length to the JSON visitor.
 */
#include "platform/ui/camera/WorldMarker.h"

namespace platform {

void WorldMarker::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("color", color);
  visitor.Field("size", size);
}

}  // namespace platform
