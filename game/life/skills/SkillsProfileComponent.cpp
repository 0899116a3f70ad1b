/*
 * Keeps skill levels in a plain vector searched from the front, where a skill without an entry
 * counts as level 0. AddSkillLevel creates entries and bounds the levels it writes, while JSON and
 * binary loading store levels as they come. Both texts share Joined and take names from the skills
 * manager through SkillInfo, so an unknown skill shows a blank name but keeps its level. The
 * requirements text also compares each entry with the hero's level at the time of the call.
 */
#include "game/life/skills/SkillsProfileComponent.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/skills/Skill.h"

namespace project {

namespace {

std::string NameOf(const SkillInfo& info) {
  const auto skill = info.GetSkill();
  return skill ? skill->Name() : std::string();
}

template <class Entry>
std::string Joined(const std::vector<SkillInfo>& infos, Entry entry) {
  std::string text;
  // The separator goes before every entry but the first, so one entry has no comma and an empty
  // list gives an empty string.
  for (std::size_t i = 0; i < infos.size(); ++i) text += (i ? ", " : "") + entry(infos[i]);
  return text;
}

}  // namespace

std::int32_t SkillsProfileComponent::GetSkillLevel(const std::string& skillId) const {
  for (const SkillInfo& info : skillInfos)
    if (info.skillId == skillId) return info.skillLevel;
  return 0;
}

void SkillsProfileComponent::AddSkillLevel(const std::string& skillId, std::int32_t valueToAdd) {
  auto found = std::find_if(skillInfos.begin(), skillInfos.end(), [&](const SkillInfo& info) { return info.skillId == skillId; });
  // Insertion may reallocate the vector, so found must take the returned iterator. The entry stays
  // even if the level ends at 0, as when a loss is applied to a skill not yet listed.
  if (found == skillInfos.end()) found = skillInfos.insert(skillInfos.end(), SkillInfo(skillId, 0));
  // In 64 bits, so that a huge gain or loss neither wraps nor is undefined.
  const std::int64_t level = static_cast<std::int64_t>(found->skillLevel) + valueToAdd;
  // Level 3 with -5 added gives -2 and is stored as 0; a level already at 2147483647 stays there
  // when 1 is added.
  found->skillLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(level, 0, std::numeric_limits<std::int32_t>::max()));
}

bool SkillsProfileComponent::HasThisOrHigherSkillLevel(const SkillInfo& requirement) const {
  // Equality is enough, and a requirement of level 0 is met even by a profile with no entry for
  // the skill.
  return GetSkillLevel(requirement.skillId) >= requirement.skillLevel;
}

std::string SkillsProfileComponent::SkillsText() const {
  using core::RichTextHelper;
  return Joined(skillInfos, [](const SkillInfo& info) {
    return fmt::format("{0}{1}{2}{3}{4}", NameOf(info), RichTextHelper::NonBreakingSpace, RichTextHelper::NonBreakingHyphen,
                       RichTextHelper::NonBreakingSpace, info.skillLevel);
  });
}

std::string SkillsProfileComponent::SkillsRequirementsText() const {
  using core::RichTextHelper;
  const auto hero = GameManagers::Find<Hero>();
  const auto helper = RichTextHelper::Instance();
  // Without a shared helper, a default-constructed one supplies the tag, so unmet levels are still
  // coloured.
  const std::string red = helper ? helper->RedNegativeColorTag() : RichTextHelper().RedNegativeColorTag();
  return Joined(skillInfos, [&](const SkillInfo& info) {
    // A missing hero counts as level 0, which marks every requirement above 0. For a requirement
    // of 3, a hero at 2 gets red and a hero at 3 does not.
    const bool unmet = (hero ? hero->GetSkillLevel(info.skillId) : 0) < info.skillLevel;
    return fmt::format("{0}{1}{2}{3}{4}{5}", NameOf(info), RichTextHelper::NonBreakingSpace, RichTextHelper::NonBreakingHyphen,
                       RichTextHelper::NonBreakingSpace, unmet ? red : "", info.skillLevel) +
           (unmet ? std::string(RichTextHelper::ColorCloseTag) : std::string());
  });
}

void SkillsProfileComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  if (!core::WriteGeneralCollectionData(writer, skillInfos.size(), context)) return;
  for (const SkillInfo& info : skillInfos) core::BinarySerializerRuntime::Serialize(info, writer, context);
}

void SkillsProfileComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  const std::int32_t count = core::ReadCollectionLength(reader);
  // Entries are gathered aside and moved in at the end, so an exception during reading leaves the
  // current levels as they were.
  std::vector<SkillInfo> loaded;
  loaded.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) loaded.push_back(*core::BinarySerializerRuntime::Deserialize<SkillInfo>(reader, context));
  skillInfos = std::move(loaded);
}

}  // namespace project
