/*
 * Shows one study as a card and lets the player move school points in and out of it. OnShow stores
 * the study and, if it has a school, subscribes Refresh to that school's point changes; Refresh
 * redraws the marks, the grade and the buttons from the study's current state. A click on a point
 * button only changes the study and leaves the redraw to the subscription. The stream belongs to
 * the school, not the study, so a change made through one card can also update the add buttons of
 * the others.
 */
#include "game/screens/education/StudyCard.h"

#include <string>

#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/school/School.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/Game.h"
#include "platform/core/Log.h"

namespace project {

// A copy starts unprepared and with empty listeners, so its first Prepare wires its own buttons.
StudyCard::StudyCard(const StudyCard& other)
    : core::UIElementOf<Study>(other),
      platform::ITemplateReferences(other),
      studyDetailsButton(other.studyDetailsButton),
      addSchoolPointButton(other.addSchoolPointButton),
      removeSchoolPointButton(other.removeSchoolPointButton),
      studyNameText(other.studyNameText),
      gradeText(other.gradeText),
      firstSchoolPointImage(other.firstSchoolPointImage),
      secondSchoolPointImage(other.secondSchoolPointImage),
      thirdSchoolPointImage(other.thirdSchoolPointImage),
      enabledSchoolPointColor(other.enabledSchoolPointColor),
      disabledSchoolPointColor(other.disabledSchoolPointColor) {}

void StudyCard::OnCreated() {
  core::UIElementOf<Study>::OnCreated();
  Prepare();
}

void StudyCard::Prepare() {
  if (prepared) return;
  prepared = true;
  // shared_from_this needs a card already owned by a shared_ptr, so Prepare cannot be called from
  // a constructor. The handlers go through this handle and check it before touching the card.
  const platform::ObjectHandle<StudyCard> self(std::dynamic_pointer_cast<StudyCard>(shared_from_this()));
  // The study is read at click time, not captured, so the same handlers serve whichever study the
  // card shows next and do nothing while it has none.
  detailsListener.Set(studyDetailsButton.Get(), [self] {
    const auto card = self.Get();
    const auto study = card ? card->CurrentStudy() : nullptr;
    const auto stack = NotificationsScreen::Get();
    if (study && stack) stack->AddNotification(study, NotificationType::StudyDetails);
  });
  addListener.Set(addSchoolPointButton.Get(), [self] {
    const auto card = self.Get();
    if (const auto study = card ? card->CurrentStudy() : nullptr) study->Add1SchoolPoint();
  });
  removeListener.Set(removeSchoolPointButton.Get(), [self] {
    const auto card = self.Get();
    if (const auto study = card ? card->CurrentStudy() : nullptr) study->Remove1SchoolPoint();
  });
}

void StudyCard::OnShow(std::shared_ptr<Study> study) {
  Prepare();
  // Set before subscribing, because Refresh reads it and returns early when it is empty.
  currentStudy = study;
  if (const auto text = studyNameText.Get()) text->SetText(study->Name());
  const auto school = study->GetSchool();
  // Without a school there is no stream to follow, so the card is drawn just once.
  if (!school) return Refresh();
  core::ObservableTriggerExtensions::UntilPurge(school->OnSchoolPointsChanged(true), *this).Subscribe([this](const platform::Unit&) { Refresh(); });
}

void StudyCard::Refresh() {
  const auto study = CurrentStudy();
  if (!study) return;
  if (const auto button = addSchoolPointButton.Get()) button->SetInteractable(study->CanAdd1SchoolPoint());
  const int points = study->CurrentSchoolPoints();
  // This follows the real count, not the limited one used for drawing below.
  if (const auto button = removeSchoolPointButton.Get()) button->SetInteractable(points > 0);
  int shown = points;
  // A count outside 0 to 3 is logged and drawn as three marks, so 4 points still give grade 5.
  if (points < 0 || points > 3) {
    platform::Log::Error("Something went wrong");
    shown = 3;
  }
  int mark = 0;
  // With 2 points, marks 0 and 1 take the enabled colour, mark 2 the disabled one, and the grade
  // is 2 + 2 = 4.
  for (const auto* image : {&firstSchoolPointImage, &secondSchoolPointImage, &thirdSchoolPointImage}) {
    if (const auto target = image->Get()) target->color = mark < shown ? enabledSchoolPointColor : disabledSchoolPointColor;
    ++mark;
  }
  if (const auto text = gradeText.Get()) text->SetText(std::to_string(2 + shown));
}

void StudyCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<Study>::OnHide(mode);
  // From here on, a late Refresh or click finds no study and returns.
  currentStudy.reset();
}

void StudyCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("studyDetailsButton", studyDetailsButton);
  visitor.Required("addSchoolPointButton", addSchoolPointButton);
  visitor.Required("removeSchoolPointButton", removeSchoolPointButton);
  visitor.Required("studyNameText", studyNameText);
  visitor.Required("gradeText", gradeText);
  visitor.Required("firstSchoolPointImage", firstSchoolPointImage);
  visitor.Required("secondSchoolPointImage", secondSchoolPointImage);
  visitor.Required("thirdSchoolPointImage", thirdSchoolPointImage);
}

void StudyCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Study>::VisitJsonFields(visitor);
  visitor.Field("studyDetailsButton", studyDetailsButton);
  visitor.Field("addSchoolPointButton", addSchoolPointButton);
  visitor.Field("removeSchoolPointButton", removeSchoolPointButton);
  visitor.Field("studyNameText", studyNameText);
  visitor.Field("gradeText", gradeText);
  visitor.Field("firstSchoolPointImage", firstSchoolPointImage);
  visitor.Field("secondSchoolPointImage", secondSchoolPointImage);
  visitor.Field("thirdSchoolPointImage", thirdSchoolPointImage);
  visitor.Field("enabledSchoolPointColor", enabledSchoolPointColor);
  visitor.Field("disabledSchoolPointColor", disabledSchoolPointColor);
}

}  // namespace project
