#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/elements/UiElementsGroup.h"
#include "framework/ui/selection/RadioButtonsGroup.h"
#include "game/life/skills/SkillInfo.h"
#include "game/screens/hero/HeroInfoScreen.h"
#include "platform/reactive/IDisposable.h"

namespace project {

class AppliedBuffsController;

// The hero's profile: the bar of the short screen, the karma and attraction values, the age, and two
// tabs listing the hero's skills and the buffs applied to it. Opening it selects the skills tab; a
// change of the skills or the buffs refreshes the list of the tab that is open. While it shows, the
// summary's end-turn button and the results' bottom buttons are hidden. Designer fields (paths):
// "karmaText", "attractionText", "ageText", "attractionPB", "ShortInfoButton", "skillsGroup",
// "buffsGroup", "skillsBuffsButtonGroup", besides the bar's.
class HeroDetailedInfoScreen final : public HeroInfoScreen {
 public:
  static constexpr std::string_view HeroProfile = "HeroProfile";
  static constexpr int SkillsTabIndex = 0;
  static constexpr int BuffsTabIndex = 1;

  HeroDetailedInfoScreen() = default;
  // The references only.
  HeroDetailedInfoScreen(const HeroDetailedInfoScreen& other);
  ~HeroDetailedInfoScreen() override;
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HeroDetailedInfoScreen>(*this); }

  platform::SceneReference<platform::Text> karmaText;
  platform::SceneReference<platform::Text> attractionText;
  platform::SceneReference<platform::Text> ageText;
  platform::SceneReference<platform::Image> attractionPB;
  platform::SceneReference<platform::Button> ShortInfoButton;
  platform::SceneReference<core::UiElementsGroup> skillsGroup;
  platform::SceneReference<core::UiElementsGroup> buffsGroup;
  platform::SceneReference<core::RadioButtonsGroup> skillsBuffsButtonGroup;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::HeroDetailedInfo; }
  // The hero's full name; the empty text without a hero.
  std::string NameText() const override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void SelectTab(int index);
  void ShowSkills();
  void ShowBuffs();
  static std::shared_ptr<AppliedBuffsController> HeroBuffs();

  ButtonListener shortInfoListener;
  platform::Disposable tabSelection;
  // The skill cards' items: a list element holds its items weakly.
  std::vector<std::shared_ptr<SkillInfo>> shownSkills;
};

}  // namespace project
