#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/lists/EntitiesListController.h"
#include "game/life/creatures/Gender.h"
#include "game/life/races/AllAvatarsComponent.h"
#include "game/life/races/Avatars.h"

namespace project {

// The catalog of avatar sets.
class AvatarsManager final : public core::EntitiesListController<Avatars, AllAvatarsComponent> {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AvatarsManager;
  AvatarsManager() = default;
  explicit AvatarsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return Avatars::Alias; }

  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // The sets offered to the race that share a gender bit with the genders, in element order.
  std::vector<std::shared_ptr<Avatars>> GetAvatars(const std::string& raceId, Gender genders) const;
};

}  // namespace project
