/*
 * Fills a vacancy's card and puts the vacancy on the notification stack when its details button is
 * pressed. The texts are written once in OnShow, while the button reads the vacancy again at the
 * press. OnHide drops the vacancy, after which a press adds nothing.
 */
#include "game/screens/finance/VacancyCard.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/App.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

// With skills "Logic 2" and tenure "3 years" the second line lists "Logic 2, 3 years" after the
// label; if either is empty, the other stands alone without the comma. The label comes before the
// lowercase tag and so keeps its capitals. With both empty the text is the name and its line
// break.
std::string VacancyCard::NameText(const std::string& name, const std::string& requirementsLabel, const std::string& skills,
                                  const std::string& tenure) {
  std::string text = name + "\n";
  if (skills.empty() && tenure.empty()) return text;
  text += "<size=85%>" + requirementsLabel + ": <lowercase>" + skills;
  if (!skills.empty() && !tenure.empty()) text += ", ";
  return text + tenure;
}

void VacancyCard::OnShow(std::shared_ptr<Vacancy> shown) {
  vacancy = shown;
  const auto keys = App::Keys();
  // Without the localization keys the label is empty, but the requirements are still listed.
  if (const auto label = nameText.Get())
    label->SetText(NameText(shown->Name(), keys ? keys->Requirements() : std::string(), shown->SkillsRequirementsText(),
                            shown->TenureRequirementsText(true)));
  if (const auto label = salaryText.Get()) label->SetText(shown->SalaryText(true));
  if (const auto label = costsText.Get()) label->SetText(shown->CostText());

  const platform::ObjectHandle<VacancyCard> self(std::dynamic_pointer_cast<VacancyCard>(shared_from_this()));
  detailsListener.Set(detailsButton.Get(), [self] {
    // Card, vacancy and stack are each looked up at the press, and a missing one means no entry is
    // added.
    const auto card = self.Get();
    const auto offered = card ? card->GetVacancy() : nullptr;
    const auto stack = NotificationsScreen::Get();
    if (offered && stack) stack->AddNotification(offered, NotificationType::FindJobDetails);
  });
}

void VacancyCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<Vacancy>::OnHide(mode);
  vacancy.reset();
}

void VacancyCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Vacancy>::VisitJsonFields(visitor);
  visitor.Field("nameText", nameText);
  visitor.Field("salaryText", salaryText);
  visitor.Field("costsText", costsText);
  visitor.Field("detailsButton", detailsButton);
}

void VacancyCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("nameText", nameText);
  visitor.Required("salaryText", salaryText);
  visitor.Required("costsText", costsText);
  visitor.Required("detailsButton", detailsButton);
}

}  // namespace project
