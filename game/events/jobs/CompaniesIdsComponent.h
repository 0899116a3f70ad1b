#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// The companies of the game, by blueprint id, on the jobs manager's blueprint.
class CompaniesIdsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CompaniesIdsComponent;
  static constexpr bool ReadOnly = true;
  CompaniesIdsComponent() = default;
  explicit CompaniesIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Company"; }
};

}  // namespace project
