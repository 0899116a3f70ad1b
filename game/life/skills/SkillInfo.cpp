#include "game/life/skills/SkillInfo.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

void SkillInfo::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteString(skillId);
  writer.WriteInt32(skillLevel);
}

void SkillInfo::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  skillId = reader.ReadString();
  skillLevel = reader.ReadInt32();
}

}  // namespace project
