#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// The skills of the game, by blueprint id, on the skills manager's blueprint.
class SkillsIdsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SkillsIdsComponent;
  static constexpr bool ReadOnly = true;
  SkillsIdsComponent() = default;
  explicit SkillsIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Skill"; }
};

}  // namespace project
