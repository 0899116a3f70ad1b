#include "game/life/skills/SkillsProfileComponent.h"

#include <algorithm>
#include <limits>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace project {

std::int32_t SkillsProfileComponent::GetSkillLevel(const std::string& skillId) const {
  for (const SkillInfo& info : skillInfos)
    if (info.skillId == skillId) return info.skillLevel;
  return 0;
}

void SkillsProfileComponent::AddSkillLevel(const std::string& skillId, std::int32_t valueToAdd) {
  auto found = std::find_if(skillInfos.begin(), skillInfos.end(), [&](const SkillInfo& info) { return info.skillId == skillId; });
  if (found == skillInfos.end()) found = skillInfos.insert(skillInfos.end(), SkillInfo(skillId, 0));
  // In 64 bits, so that a huge gain or loss neither wraps nor is undefined.
  const std::int64_t level = static_cast<std::int64_t>(found->skillLevel) + valueToAdd;
  found->skillLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(level, 0, std::numeric_limits<std::int32_t>::max()));
}

bool SkillsProfileComponent::HasThisOrHigherSkillLevel(const SkillInfo& requirement) const {
  return GetSkillLevel(requirement.skillId) >= requirement.skillLevel;
}

void SkillsProfileComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  if (!core::WriteGeneralCollectionData(writer, skillInfos.size(), context)) return;
  for (const SkillInfo& info : skillInfos) core::BinarySerializerRuntime::Serialize(info, writer, context);
}

void SkillsProfileComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  const std::int32_t count = core::ReadCollectionLength(reader);
  std::vector<SkillInfo> loaded;
  loaded.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) loaded.push_back(*core::BinarySerializerRuntime::Deserialize<SkillInfo>(reader, context));
  skillInfos = std::move(loaded);
}

}  // namespace project
