#pragma once

#include <string>

#include "framework/entities/lists/EntitiesListComponent.h"

namespace project {

// The avatar sets of the game, by blueprint id, on the avatars manager's blueprint.
class AllAvatarsComponent final : public core::EntitiesListComponent {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AllAvatarsComponent;
  static constexpr bool ReadOnly = true;
  AllAvatarsComponent() = default;
  explicit AllAvatarsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Avatars"; }
};

}  // namespace project
