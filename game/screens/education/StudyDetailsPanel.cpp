/*
 * Shows one study's picture, name and description, and takes its entry off the notification stack
 * when closed. OnShow remembers the study, and that remembered study is the one the close button
 * later removes.
 */
#include "game/screens/education/StudyDetailsPanel.h"

#include "game/screens/notifications/NotificationsScreen.h"

namespace project {

// The prepared flag is not copied, so a clone still wires its own close button.
StudyDetailsPanel::StudyDetailsPanel(const StudyDetailsPanel& other)
    : core::UIElementOf<Study>(other),
      platform::ITemplateReferences(other),
      icon(other.icon),
      nameText(other.nameText),
      descriptionText(other.descriptionText),
      closeButton(other.closeButton) {}

void StudyDetailsPanel::OnCreated() {
  core::UIElementOf<Study>::OnCreated();
  Prepare();
}

void StudyDetailsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  const platform::ObjectHandle<StudyDetailsPanel> self(std::dynamic_pointer_cast<StudyDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentStudy();
  });
}

void StudyDetailsPanel::RemoveCurrentStudy() {
  // Locked before the reset, since the stack is given the study itself to identify the entry.
  // Resetting before the removal call means a second close, even one made during the removal,
  // finds no study and does nothing.
  const auto shown = study.lock();
  study.reset();
  if (const auto stack = NotificationsScreen::Get(); stack && shown) stack->RemoveNotification(shown, NotificationType::StudyDetails);
}

// The study must not be null: it is dereferenced without a check.
void StudyDetailsPanel::OnShow(std::shared_ptr<Study> shown) {
  Prepare();
  study = shown;
  if (const auto image = icon.Get()) image->SetPicture(shown->Picture());
  if (const auto text = nameText.Get()) text->SetText(shown->Name());
  if (const auto text = descriptionText.Get()) text->SetText(shown->Description());
}

void StudyDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("closeButton", closeButton);
}

void StudyDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Study>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("closeButton", closeButton);
}

}  // namespace project
