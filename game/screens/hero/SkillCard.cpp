/*
 * Fills one skill card from its SkillInfo, falling back on the info's own id when the skill itself
 * is not found.
 */
#include "game/screens/hero/SkillCard.h"

#include <string>

#include "game/life/skills/Skill.h"

namespace project {

void SkillCard::OnShow(std::shared_ptr<SkillInfo> skillInfo) {
  const auto skill = skillInfo->GetSkill();
  // The null picture is set on purpose: skipping the call would leave a reused card with the
  // former skill's picture.
  if (const auto image = icon.Get()) image->SetPicture(skill ? skill->Picture() : nullptr);
  if (const auto text = name.Get()) text->SetText(skill ? skill->Name() : skillInfo->skillId);
  if (const auto text = level.Get()) text->SetText(std::to_string(skillInfo->skillLevel));
}

void SkillCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("name", name);
  visitor.Required("level", level);
}

void SkillCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("name", name);
  visitor.Field("level", level);
}

}  // namespace project
