#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of a skill: the game events it opens and whether it is magic. Lives in the blueprint.
class SkillSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SkillSettings;
  static constexpr bool ReadOnly = true;
  SkillSettings() = default;
  explicit SkillSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<std::string> abilities;
  bool isMagicalSkill = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("abilities", abilities);
    visitor.Field("isMagicalSkill", isMagicalSkill);
  }
};

}  // namespace project
