/*
 * Ties the fields to their JSON keys; the layout reads the same fields through the getters, so a
 * loaded value counts from the next time sizes are read.
 */
#include "platform/ui/layout/LayoutElement.h"

namespace platform {

void LayoutElement::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("ignoreLayout", ignoreLayout);
  visitor.Field("minWidth", minWidth);
  visitor.Field("minHeight", minHeight);
  visitor.Field("preferredWidth", preferredWidth);
  visitor.Field("preferredHeight", preferredHeight);
  visitor.Field("flexibleWidth", flexibleWidth);
  visitor.Field("flexibleHeight", flexibleHeight);
  visitor.Field("layoutPriority", layoutPriority);
}

}  // namespace platform
