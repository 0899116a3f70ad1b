/*
 * Runs the hero's full profile: live figures for karma, attraction and age, and two tabs that list
 * skills and buffs. OnCreated wires the short-info button and the tab selection once, while
 * ShowSelf subscribes to the hero on each show and then selects the skills tab. Selecting a tab
 * goes through SelectTab, which builds one list and hides the other. While the profile is open the
 * end-turn button and the bottom buttons of the results title are hidden, and HideSelf brings them
 * back.
 */
#include "game/screens/hero/HeroDetailedInfoScreen.h"

#include <cmath>

#include "framework/foundation/utilities/KiloNumbers.h"
#include "framework/ui/screens/UiManager.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/AttractionStat.h"
#include "game/screens/hero/BarFill.h"
#include "game/screens/main/SummaryScreen.h"
#include "game/screens/results/ResultsScreen.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// A text that is not there is skipped, so callers need no check of their own.
void SetText(const platform::SceneReference<platform::Text>& text, std::string value) {
  if (const auto target = text.Get()) target->SetText(std::move(value));
}

// Null without a UI manager, and callers check for it before touching the end-turn button.
std::shared_ptr<SummaryScreen> Summary() {
  const auto manager = core::UiManager::Instance();
  return manager ? manager->GetInstance<SummaryScreen>(core::UiElementType::Summary) : nullptr;
}

// Any of three steps may give nothing: the manager, the results screen or its title panel.
std::shared_ptr<ResultsTitlePanel> ResultsTitle() {
  const auto manager = core::UiManager::Instance();
  const auto results = manager ? manager->GetInstance<ResultsScreen>(core::UiElementType::Results) : nullptr;
  return results ? results->titlePanel.Get() : nullptr;
}

}  // namespace

// Copies the designers' references alone. The tab subscription and the built skill list are left
// out, since OnCreated and ShowSkills make them for each screen.
HeroDetailedInfoScreen::HeroDetailedInfoScreen(const HeroDetailedInfoScreen& other)
    : HeroInfoScreen(other),
      karmaText(other.karmaText),
      attractionText(other.attractionText),
      ageText(other.ageText),
      attractionPB(other.attractionPB),
      ShortInfoButton(other.ShortInfoButton),
      skillsGroup(other.skillsGroup),
      buffsGroup(other.buffsGroup),
      skillsBuffsButtonGroup(other.skillsBuffsButtonGroup) {}

// The tab callback captures a bare this, so the subscription must not outlive the screen, even
// when OnDestroyed has not run. After OnDestroyed the pointer is null and nothing is disposed
// twice.
HeroDetailedInfoScreen::~HeroDetailedInfoScreen() {
  if (tabSelection) tabSelection->Dispose();
}

std::string HeroDetailedInfoScreen::NameText() const {
  const auto hero = GetHero();
  return hero ? hero->FullName() : std::string();
}

// Null without a hero, and also when the hero's applied buffs are of another type than
// AppliedBuffsController.
std::shared_ptr<AppliedBuffsController> HeroDetailedInfoScreen::HeroBuffs() {
  const auto hero = GetHero();
  return hero ? std::dynamic_pointer_cast<AppliedBuffsController>(hero->AppliedBuffs()) : nullptr;
}

void HeroDetailedInfoScreen::OnCreated() {
  HeroInfoScreen::OnCreated();
  shortInfoListener.Set(ShortInfoButton.Get(), [this] {
    core::UiManager::Current().ShowUiElements(core::UiElementType::HeroShortInfo, {}, core::TransitionMode::OpenOrClose);
    Hide(core::TransitionMode::OpenOrClose);
  });
  // Subscribed once for the screen's whole life, unlike the hero subscriptions of ShowSelf;
  // OnDestroyed or the destructor ends it.
  if (const auto tabs = skillsBuffsButtonGroup.Get())
    tabSelection = tabs->OnRadioButtonSelected().Subscribe([this](const int& index) { SelectTab(index); });
}

void HeroDetailedInfoScreen::OnDestroyed() {
  if (tabSelection) tabSelection->Dispose();
  tabSelection = nullptr;
  HeroInfoScreen::OnDestroyed();
}

// An index that is neither tab is logged and leaves both lists as they are.
void HeroDetailedInfoScreen::SelectTab(int index) {
  const auto skills = skillsGroup.Get();
  const auto buffs = buffsGroup.Get();
  switch (index) {
    case SkillsTabIndex:
      ShowSkills();
      if (buffs) buffs->Hide(core::TransitionMode::OpenOrClose);
      return;
    case BuffsTabIndex:
      if (skills) skills->Hide(core::TransitionMode::OpenOrClose);
      ShowBuffs();
      return;
    default:
      platform::Log::Error("Not implemented.");
  }
}

// Each SkillInfo is copied into a shared pointer, and shownSkills holds these copies until the
// next build, so an element that keeps its item only weakly still finds it alive. Without a hero
// or a group the method returns first, and the earlier copies stay.
void HeroDetailedInfoScreen::ShowSkills() {
  const auto group = skillsGroup.Get();
  const auto hero = GetHero();
  if (!group || !hero) return;
  shownSkills.clear();
  std::vector<core::UiContext> items;
  for (const SkillInfo& info : hero->skillInfos()) {
    shownSkills.push_back(std::make_shared<SkillInfo>(info));
    items.emplace_back(shownSkills.back());
  }
  group->Show(core::UiContext(std::move(items)), core::TransitionMode::OpenOrClose);
}

// Without a buffs controller the group is shown with an empty list, whereas ShowSkills leaves its
// group untouched when there is no hero.
void HeroDetailedInfoScreen::ShowBuffs() {
  const auto group = buffsGroup.Get();
  if (!group) return;
  std::vector<core::UiContext> items;
  if (const auto buffs = HeroBuffs())
    for (const auto& buff : buffs->Buffs()) items.emplace_back(buff);
  group->Show(core::UiContext(std::move(items)), core::TransitionMode::OpenOrClose);
}

void HeroDetailedInfoScreen::ShowSelf(const core::UiContext& context, core::TransitionMode mode) {
  HeroInfoScreen::ShowSelf(context, mode);
  core::UiOpenedEvent(std::string(HeroProfile)).AutoLog();
  const auto tabs = skillsBuffsButtonGroup.Get();
  // Asks the tab group each time it is called, so a change is judged by the tab open at that
  // moment; without a tab group the answer is false.
  const auto tabOpen = [tabs](int index) { return tabs && tabs->CurrentSelected() == index; };
  if (const auto hero = GetHero()) {
    FollowHero<KarmaStat>(*hero, [this](const KarmaStat& karma) {
      // Karma is shown without its sign: -40 and 40 give the same text.
      SetText(karmaText, core::KiloNumbers::WholeGrouped(std::fabs(karma.Current())));
    });
    FollowHero<AttractionStat>(*hero, [this](const AttractionStat& attraction) {
      SetText(attractionText, core::KiloNumbers::WholeGrouped(attraction.Current()));
      // An attraction of 30 with a maximum of 120 fills a quarter of the bar; a maximum of 0
      // leaves it empty.
      if (const auto bar = attractionPB.Get()) bar->SetFillAmount(BarFill(attraction.Current(), attraction.Max()));
    });
    // Only the open tab's list is rebuilt on a change: a tab builds its list when it is selected,
    // which the show does below.
    core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<SkillsProfileComponent>(*hero, false), *this)
        .Subscribe([this, tabOpen](const core::Changed<SkillsProfileComponent>&) {
          if (tabOpen(SkillsTabIndex)) ShowSkills();
        });
    if (const auto buffs = HeroBuffs())
      core::ObservableTriggerExtensions::UntilPurge(buffs->OnBuffsChanged(), *this).Subscribe([this, tabOpen](const platform::Unit&) {
        if (tabOpen(BuffsTabIndex)) ShowBuffs();
      });
    FollowHero<AgeStat>(*hero, [this](const AgeStat& age) { SetText(ageText, std::to_string(age.Current())); });
  }
  // Each show starts on the skills tab, whichever was open before. It stands outside the hero
  // check, so the tab is set without a hero too, though ShowSkills then builds nothing.
  if (tabs) tabs->SetActiveButton(SkillsTabIndex);
  if (const auto summary = Summary()) summary->HideEndTurnButton();
  if (const auto title = ResultsTitle()) title->HideBottomButtons();
}

// Undoes what ShowSelf hid, so the two must stay paired: a button hidden there and not shown here
// would stay hidden after the profile closes. Both lists are hidden without asking which tab is
// open.
void HeroDetailedInfoScreen::HideSelf(core::TransitionMode mode) {
  HeroInfoScreen::HideSelf(mode);
  if (const auto summary = Summary()) summary->ShowEndTurnButton();
  if (const auto title = ResultsTitle()) title->ShowBottomButtons();
  if (const auto skills = skillsGroup.Get()) skills->Hide(core::TransitionMode::OpenOrClose);
  if (const auto buffs = buffsGroup.Get()) buffs->Hide(core::TransitionMode::OpenOrClose);
}

// All eight references are required here, yet the code above still checks each one before using
// it.
void HeroDetailedInfoScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  HeroInfoScreen::VisitReferences(visitor);
  visitor.Required("karmaText", karmaText);
  visitor.Required("attractionText", attractionText);
  visitor.Required("ageText", ageText);
  visitor.Required("attractionPB", attractionPB);
  visitor.Required("ShortInfoButton", ShortInfoButton);
  visitor.Required("skillsGroup", skillsGroup);
  visitor.Required("buffsGroup", buffsGroup);
  visitor.Required("skillsBuffsButtonGroup", skillsBuffsButtonGroup);
}

// The base class visits its fields first, as in VisitReferences; the names match the ones given
// there, so a renamed field has to change in both.
void HeroDetailedInfoScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  HeroInfoScreen::VisitJsonFields(visitor);
  visitor.Field("karmaText", karmaText);
  visitor.Field("attractionText", attractionText);
  visitor.Field("ageText", ageText);
  visitor.Field("attractionPB", attractionPB);
  visitor.Field("ShortInfoButton", ShortInfoButton);
  visitor.Field("skillsGroup", skillsGroup);
  visitor.Field("buffsGroup", buffsGroup);
  visitor.Field("skillsBuffsButtonGroup", skillsBuffsButtonGroup);
}

}  // namespace project
