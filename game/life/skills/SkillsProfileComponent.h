#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/skills/SkillInfo.h"
#include "platform/core/JsonFields.h"

namespace project {

// Skill levels by skill id, in the order they were added: a creature's skills, or the skills and
// levels a vacancy requires.
class SkillsProfileComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SkillsProfileComponent;
  SkillsProfileComponent() = default;
  explicit SkillsProfileComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The level of the first entry of the skill; 0 without one.
  std::int32_t GetSkillLevel(const std::string& skillId) const;
  // Adds to the first entry of the skill (a new entry at 0 when there is none); a level never falls
  // below 0.
  void AddSkillLevel(const std::string& skillId, std::int32_t valueToAdd);
  bool HasThisOrHigherSkillLevel(const SkillInfo& requirement) const;
  // Each entry as its skill's name, a non-breaking hyphen between two hidden non-breaking blanks, and
  // the level; joined by ", " (a character's skills).
  std::string SkillsText() const;
  // The same, with the level in the red colour where the hero's own level is below it (a vacancy's
  // requirements).
  std::string SkillsRequirementsText() const;

  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::vector<SkillInfo> skillInfos;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("skillInfos", skillInfos); }
};

}  // namespace project
