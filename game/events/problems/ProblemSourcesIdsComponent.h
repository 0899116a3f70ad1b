#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// The problem sources of the game, by blueprint id, on the problems manager's blueprint.
class ProblemSourcesIdsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ProblemSourcesIdsComponent;
  static constexpr bool ReadOnly = true;
  ProblemSourcesIdsComponent() = default;
  explicit ProblemSourcesIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "ProblemSource"; }
};

}  // namespace project
