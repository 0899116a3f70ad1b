#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/life/skills/SkillInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace project {

// One skill of the hero in the profile: the skill's picture and name, and the level.
// Designer fields (paths): "icon", "name", "level".
class SkillCard final : public core::UIElementOf<SkillInfo>, public platform::ITemplateReferences {
 public:
  SkillCard() = default;
  SkillCard(const SkillCard& other)
      : core::UIElementOf<SkillInfo>(other), platform::ITemplateReferences(other), icon(other.icon), name(other.name), level(other.level) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SkillCard>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> name;
  platform::SceneReference<platform::Text> level;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<SkillInfo> skillInfo) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
