/*
 * Keeps the school and courses entries in step with the hero's age and the school points. OnShow
 * subscribes to both sources, and each change runs Refresh, which works out both buttons and texts
 * anew from the current settings and school. The button actions are set once in Prepare and look
 * up the stack and the courses at the press, so they hold no game objects between presses.
 */
#include "game/screens/education/EducationTitlePanel.h"

#include <string>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/school/Courses.h"
#include "game/events/school/School.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/Game.h"

namespace project {

// The prepared flag and the listeners are left at their defaults, so a copy sets up its own
// buttons in its first Prepare. A new designer field has to be added here as well, or clones lose
// it.
EducationTitlePanel::EducationTitlePanel(const EducationTitlePanel& other)
    : core::UIElement(other),
      core::ILocalizationKeysSource(other),
      platform::ITemplateReferences(other),
      schoolButton(other.schoolButton),
      schoolDescText(other.schoolDescText),
      classLT(other.classLT),
      schoolIsOverLT(other.schoolIsOverLT),
      coursesButton(other.coursesButton),
      coursesDescText(other.coursesDescText),
      coursesDescLT(other.coursesDescLT),
      scrollRect(other.scrollRect) {}

void EducationTitlePanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

void EducationTitlePanel::Prepare() {
  if (prepared) return;
  prepared = true;
  // The school details entry is added with a null object.
  schoolListener.Set(schoolButton.Get(), [] {
    if (const auto stack = NotificationsScreen::Get()) stack->AddNotification(nullptr, NotificationType::SchoolDetails);
  });
  coursesListener.Set(coursesButton.Get(), [] {
    const auto stack = NotificationsScreen::Get();
    const auto courses = Game::Courses();
    // An entry no panel shows would leave the stack's background over the game with nothing to close.
    if (stack && courses && stack->PanelOf(NotificationType::Interaction)) stack->AddNotification(courses, NotificationType::Interaction);
  });
}

void EducationTitlePanel::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  // Each show puts the scroll at the same end, so a position left from an earlier visit is not
  // kept.
  if (const auto scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
  const auto hero = Game::Hero();
  // Without a hero nothing is subscribed. Refresh is reached only through the subscriptions below,
  // so the texts and buttons then keep what they had.
  if (!hero) return;
  // The handlers capture the bare this pointer, so they must not outlive the panel; UntilPurge
  // ties each subscription to it.
  core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<AgeStat>(*hero, true), *this)
      .Subscribe([this](const core::Changed<AgeStat>&) { Refresh(); });
  if (const auto school = Game::School())
    core::ObservableTriggerExtensions::UntilPurge(school->OnSchoolPointsChanged(false), *this).Subscribe([this](const platform::Unit&) { Refresh(); });
}

void EducationTitlePanel::Refresh() {
  const auto settings = GameplaySettings::Current();
  const auto keys = SharedWords::Keys();
  const auto school = Game::School();

  // Missing settings count as neither school age nor courses age, so both buttons are disabled and
  // both texts fall to the not-yet-available wording.
  const bool isSchoolAge = settings && settings->IsSchoolAge();
  if (const auto button = schoolButton.Get()) button->SetInteractable(isSchoolAge);
  std::string schoolText;
  if (isSchoolAge) {
    const auto& reserve = school ? school->Reserve() : nullptr;
    // Builds two lines. In class 3 with nothing reserved, the first is the class word followed by
    // ": 3" and the second the expanses word followed by ": -"; a missing school gives the same
    // dash.
    schoolText = classLT.Localize() + ": " + std::to_string(settings->CurrentSchoolClass()) + "\n" + (keys ? keys->Expanses() : "") + ": " +
                 (reserve ? reserve->CostText() : "-");
  } else if (settings && settings->IsMoreThenSchoolAge()) {
    schoolText = schoolIsOverLT.Localize();
  } else {
    // Reached when the hero is too young and also when there are no settings; missing shared words
    // leave the text empty.
    schoolText = keys ? keys->UnavailableYet() : "";
  }
  if (const auto text = schoolDescText.Get()) text->SetText(schoolText);

  // Judged apart from school age, so neither entry's state affects the other. There is no text for
  // being past courses age: outside it the wording is the same on either side.
  const bool isCoursesAge = settings && settings->IsCoursesAge();
  if (const auto button = coursesButton.Get()) button->SetInteractable(isCoursesAge);
  if (const auto text = coursesDescText.Get()) text->SetText(isCoursesAge ? coursesDescLT.Localize() : (keys ? keys->UnavailableYet() : ""));
}

// Lists only the panel's own texts; the words taken from SharedWords are not among them.
std::vector<core::LocalizationKeyValuePair> EducationTitlePanel::LocalizationKeyValue() const {
  return {classLT.LocalizationKeyValue(), schoolIsOverLT.LocalizationKeyValue(), coursesDescLT.LocalizationKeyValue()};
}

// Only the five scene references belong here; the three localizable texts are visited in
// VisitJsonFields alone.
void EducationTitlePanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("schoolButton", schoolButton);
  visitor.Required("schoolDescText", schoolDescText);
  visitor.Required("coursesButton", coursesButton);
  visitor.Required("coursesDescText", coursesDescText);
  visitor.Required("scrollRect", scrollRect);
}

void EducationTitlePanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("schoolButton", schoolButton);
  visitor.Field("schoolDescText", schoolDescText);
  visitor.Field("classLT", classLT);
  visitor.Field("schoolIsOverLT", schoolIsOverLT);
  visitor.Field("coursesButton", coursesButton);
  visitor.Field("coursesDescText", coursesDescText);
  visitor.Field("coursesDescLT", coursesDescLT);
  visitor.Field("scrollRect", scrollRect);
}

}  // namespace project
