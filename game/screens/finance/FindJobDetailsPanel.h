#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UIElementOf.h"
#include "game/events/jobs/Vacancy.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

class FinanceScreen;

// The job details panel of the notification stack: one open vacancy (company, position, salary, the
// skill and tenure requirements, the yearly costs) and its interview, labelled with the interview's
// price and pressable when the hero may get the job. The interview starts the vacancy's interview
// event (whose panel comes on top) and then takes this panel's entry off the stack; closing takes it
// off alone. The panel keeps its vacancy while the stack hides it: shown again for the same vacancy
// it refreshes; shown for another one while it still holds the first (hidden by something other than
// its buttons), it takes the stale entry off the stack first.
// Designer fields: "mainText", "closeButton", "interviewText", "interviewButton" (paths);
// "interviewLT" (localizable text).
class FindJobDetailsPanel final : public core::UIElementOf<Vacancy>,
                                  public platform::ITemplateReferences,
                                  public core::ILocalizationKeysSource {
 public:
  FindJobDetailsPanel() = default;
  FindJobDetailsPanel(const FindJobDetailsPanel& other)
      : core::UIElementOf<Vacancy>(other),
        platform::ITemplateReferences(other),
        mainText(other.mainText),
        closeButton(other.closeButton),
        interviewLT(other.interviewLT),
        interviewText(other.interviewText),
        interviewButton(other.interviewButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FindJobDetailsPanel>(*this); }

  platform::SceneReference<platform::Text> mainText;
  platform::SceneReference<platform::Button> closeButton;
  core::LocalizableText interviewLT;
  platform::SceneReference<platform::Text> interviewText;
  platform::SceneReference<platform::Button> interviewButton;

  // The panel's text for the vacancy, with the finance screen's labels.
  static std::string MainText(const Vacancy& vacancy, const FinanceScreen& screen);

  std::shared_ptr<Vacancy> GetVacancy() const { return vacancy.lock(); }
  // Takes the vacancy's entry off the stack and forgets the vacancy.
  void RemoveCurrentVacancy();

  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return {interviewLT.LocalizationKeyValue()}; }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<Vacancy> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void SetListeners();

  std::weak_ptr<Vacancy> vacancy;
  ButtonListener closeListener;
  ButtonListener interviewListener;
};

}  // namespace project
