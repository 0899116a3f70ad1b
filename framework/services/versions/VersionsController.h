#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/registry/ITypeAlias.h"
#include "framework/services/versions/VersionComponent.h"

namespace core {

// The running application's version, read once at start-up from the ProjectVersion asset. The
// application keeps one for the whole run; it is attached to no entity.
class VersionsController final : public virtual ITypeAlias {
 public:
  static constexpr TypeAlias Alias = TypeAlias::VersionsController;

  VersionsController() = default;
  explicit VersionsController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Reads the Unique ProjectVersion asset through the asset system into a new VersionComponent.
  // Without the asset (the asset system has logged why) raises InvalidOperationException: the
  // application cannot write or accept saves without knowing its version.
  VersionsController& Initialize();

  std::shared_ptr<VersionComponent> GetVersionComponent() const { return versionComponent; }
  void SetVersionComponent(std::shared_ptr<VersionComponent> component) { versionComponent = std::move(component); }

  // The version number; raises InvalidOperationException before Initialize.
  std::int32_t Version() const;
  // A save is accepted when it is of this version or an older one.
  bool IsCompatibleSaveVersion(std::int32_t saveVersion) const;

 private:
  std::shared_ptr<VersionComponent> versionComponent;
};

}  // namespace core
