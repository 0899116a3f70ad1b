#pragma once

#include "framework/entities/lists/EntitiesListController.h"
#include "game/life/skills/Skill.h"
#include "game/life/skills/SkillsIdsComponent.h"

namespace project {

// The catalog of skills.
class SkillsManager final : public core::EntitiesListController<Skill, SkillsIdsComponent> {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SkillsManager;
  SkillsManager() = default;
  explicit SkillsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return Skill::Alias; }

  // The standard initialization, then the manager announces itself.
  void Initialize() override;
};

}  // namespace project
