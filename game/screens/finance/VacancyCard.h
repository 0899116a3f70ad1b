#pragma once

#include <memory>
#include <string>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/jobs/Vacancy.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One vacancy of the offer: its name with its requirements in a smaller line, the short salary and the
// yearly costs; the details button opens the job details panel on the notification stack. The card
// does not follow the vacancy: the list makes it anew when the offer changes.
// Designer fields: "nameText", "salaryText", "costsText", "detailsButton" (paths).
class VacancyCard final : public core::UIElementOf<Vacancy>, public platform::ITemplateReferences {
 public:
  VacancyCard() = default;
  VacancyCard(const VacancyCard& other)
      : core::UIElementOf<Vacancy>(other),
        platform::ITemplateReferences(other),
        nameText(other.nameText),
        salaryText(other.salaryText),
        costsText(other.costsText),
        detailsButton(other.detailsButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<VacancyCard>(*this); }

  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> salaryText;
  platform::SceneReference<platform::Text> costsText;
  platform::SceneReference<platform::Button> detailsButton;

  // The name, a line break, and when there are any, the requirements: the localized label, then the
  // skills and the tenure in small letters, a comma between them.
  static std::string NameText(const std::string& name, const std::string& requirementsLabel, const std::string& skills,
                              const std::string& tenure);

  std::shared_ptr<Vacancy> GetVacancy() const { return vacancy.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<Vacancy> shown) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::weak_ptr<Vacancy> vacancy;
  ButtonListener detailsListener;
};

}  // namespace project
