#include "framework/services/input/InputController.h"

#include "platform/core/TypeName.h"
#include "platform/engine/assets/DataFolder.h"

namespace core {

void InputController::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  std::string location = assetSystemTempLocation;
  visitor.Field("assetSystemTemp", location);
  if (!visitor.IsReading() || location == assetSystemTempLocation) return;
  assetSystemTempLocation = location;
  assetSystemTemp = std::dynamic_pointer_cast<platform::SceneObject>(
      platform::DataFolder::ReadAsset(location, platform::TypeNameOf<platform::SceneObject>()));
}

}  // namespace core
