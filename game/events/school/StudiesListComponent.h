#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// The studies of the school, by blueprint id, on the school's blueprint.
class StudiesListComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::StudiesListComponent;
  static constexpr bool ReadOnly = true;
  StudiesListComponent() = default;
  explicit StudiesListComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Study"; }
};

}  // namespace project
