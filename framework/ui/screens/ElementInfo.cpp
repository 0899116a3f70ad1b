/*
 * Loads a row's template while the row is read, so its screen type is known without making an
 * instance.
 */
#include "framework/ui/screens/ElementInfo.h"

#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"
#include "platform/engine/assets/DataFolder.h"

namespace core {

UiElementType ElementInfo::GetUiElementType() const {
  const auto prototype = Element();
  return prototype ? prototype->GetUiElementType() : UiElementType::None;
}

void ElementInfo::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  std::string read = location;
  visitor.Field("element", read);
  visitor.Field("scalerType", scalerType);
  // Writing loads nothing, and reading an unchanged location keeps the template already held.
  if (!visitor.IsReading() || read == location) return;
  location = read;
  // An asset of another type casts to null, which the check below reports like a template without
  // an element.
  element = std::dynamic_pointer_cast<platform::SceneObject>(
      platform::DataFolder::ReadAsset(location, platform::TypeNameOf<platform::SceneObject>()));
  if (!Element())
    throw platform::FormatException("The screen template " + location + " carries no UI element on its root object");
}

}  // namespace core
