/*
 * Looks the skill up by id on every call and keeps no pointer to it, so a save holds just the id
 * and the level.
 */
#include "game/life/skills/SkillInfo.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "game/life/GameManagers.h"
#include "game/life/skills/SkillsManager.h"

namespace project {

std::shared_ptr<Skill> SkillInfo::GetSkill() const {
  const auto manager = GameManagers::Find<SkillsManager>();
  return manager ? manager->GetElementById(skillId) : nullptr;
}

// LoadBinary reads in this same order; changing one side alone makes existing saves unreadable.
void SkillInfo::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteString(skillId);
  writer.WriteInt32(skillLevel);
}

void SkillInfo::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  skillId = reader.ReadString();
  skillLevel = reader.ReadInt32();
}

}  // namespace project
