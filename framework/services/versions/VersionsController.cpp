/*
 * Builds the running application's version from the project asset and tells whether a save's
 * version fits it. Initialize must run, or a component be set, before either query.
 */
#include "framework/services/versions/VersionsController.h"

#include "framework/foundation/utilities/ProjectVersion.h"
#include "framework/services/assets/AssetSystem.h"
#include "platform/core/Exceptions.h"

namespace core {

VersionsController& VersionsController::Initialize() {
  const auto asset = AssetSystem::GetObject<ProjectVersion>();
  if (!asset) throw platform::InvalidOperationException("The application has no ProjectVersion asset");
  // Replaced only after the asset check, so a failed call keeps the previous component.
  versionComponent = std::make_shared<VersionComponent>(asset->major, asset->minor, asset->build);
  return *this;
}

std::int32_t VersionsController::Version() const {
  if (!versionComponent) throw platform::InvalidOperationException("The versions controller is not initialized");
  return versionComponent->AppVersion();
}

// Reads the version through Version(), so it raises the same exception before initialization.
bool VersionsController::IsCompatibleSaveVersion(std::int32_t saveVersion) const {
  return VersionNumber::IsCompatibleSaveVersion(Version(), saveVersion);
}

}  // namespace core
