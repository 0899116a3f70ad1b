/*
 * Turns a template's location into a loaded scene object while designer data is read, keeping the
 * location for writing back.
 */
#include "framework/entities/core/TemplateComponent.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/assets/Resources.h"

namespace core {

void TemplateComponent::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  std::string read = location;
  visitor.Field("template", read);
  // Reading the same location again keeps the object already loaded.
  if (!visitor.IsReading() || read == location) return;
  location = read;
  templateObject = nullptr;
  if (location.empty()) return;
  // A resource of another type fails the cast and is reported like a missing one.
  templateObject = std::dynamic_pointer_cast<platform::SceneObject>(
      platform::Resources::Load(location, platform::TypeNameOf<platform::SceneObject>()));
  if (!templateObject) platform::Log::Error("No template at '" + location + "' in " + visitor.Origin());
}

}  // namespace core
