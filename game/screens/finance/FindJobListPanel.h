#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The finance screen's list of this year's vacancies offered to the hero, one card each in the
// offer's order, rebuilt whenever the offer changes while it shows (a job taken, the yearly renewal).
// Designer fields: "vacanciesGroup", "backButton" (paths).
class FindJobListPanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  FindJobListPanel() = default;
  FindJobListPanel(const FindJobListPanel& other)
      : core::UIElement(other), platform::ITemplateReferences(other), vacanciesGroup(other.vacanciesGroup), backButton(other.backButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FindJobListPanel>(*this); }

  platform::SceneReference<core::UiElementsGroup> vacanciesGroup;
  platform::SceneReference<platform::Button> backButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ShowVacancies();

  ButtonListener backListener;
};

}  // namespace project
