#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The school's panel on the notification stack: how many action points the hero puts into school
// this year (the +/- buttons, pressable while the school can take or give back one), the school
// points left to spread, and one study card per study of the hero's school year, rebuilt each year.
// It never carries a target: closing removes the school details entry without one.
// Designer fields (paths): "addAPButton", "removeAPButton", "closeButton", "costsText", "aPNumberText",
// "pointsLeftNumberText", "studiesGroup".
class SchoolDetailsPanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  SchoolDetailsPanel() = default;
  // The references only.
  SchoolDetailsPanel(const SchoolDetailsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SchoolDetailsPanel>(*this); }

  platform::SceneReference<platform::Button> addAPButton;
  platform::SceneReference<platform::Button> removeAPButton;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Text> costsText;
  platform::SceneReference<platform::Text> aPNumberText;
  platform::SceneReference<platform::Text> pointsLeftNumberText;
  platform::SceneReference<core::UiElementsGroup> studiesGroup;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The buttons' actions and the costs label, once: the stack hides its panels as it is made, so a
  // panel may first run when it is first shown.
  void Prepare();
  void RefreshActionPoints();
  void RefreshPointsLeft();
  void ShowStudies();

  bool prepared = false;
  ButtonListener addListener;
  ButtonListener removeListener;
  ButtonListener closeListener;
};

}  // namespace project
