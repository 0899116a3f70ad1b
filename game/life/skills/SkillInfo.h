#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

class Skill;

// A skill by id and a level: one skill of a creature, or one requirement of a vacancy.
class SkillInfo final : public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SkillInfo;
  explicit SkillInfo(core::BlankTag) {}

  SkillInfo() = default;
  SkillInfo(std::string skillId, std::int32_t skillLevel) : skillId(std::move(skillId)), skillLevel(skillLevel) {}

  // The skills manager's skill of the id; nothing for an unknown id or before the manager exists.
  std::shared_ptr<Skill> GetSkill() const;

  bool operator==(const SkillInfo& other) const { return skillId == other.skillId && skillLevel == other.skillLevel; }

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::string skillId;
  std::int32_t skillLevel = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("skillId", skillId);
    visitor.Field("skillLevel", skillLevel);
  }
};

}  // namespace project
