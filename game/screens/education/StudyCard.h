#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/school/Study.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One study of the school details: its name, its grade ("2" with no point up to "5" with three), three
// point marks lit one per school point, the +/- point buttons (pressable while a point can be added or
// the study has one) and the details button, which only opens the study's details: a button that
// says details spends none of the player's points. Kept live by the school's point changes.
// Designer fields: "studyDetailsButton", "addSchoolPointButton", "removeSchoolPointButton",
// "studyNameText", "gradeText", "firstSchoolPointImage", "secondSchoolPointImage",
// "thirdSchoolPointImage" (paths), "enabledSchoolPointColor", "disabledSchoolPointColor".
class StudyCard final : public core::UIElementOf<Study>, public platform::ITemplateReferences {
 public:
  StudyCard() = default;
  // The references and colours; no study.
  StudyCard(const StudyCard& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<StudyCard>(*this); }

  platform::SceneReference<platform::Button> studyDetailsButton;
  platform::SceneReference<platform::Button> addSchoolPointButton;
  platform::SceneReference<platform::Button> removeSchoolPointButton;
  platform::SceneReference<platform::Text> studyNameText;
  platform::SceneReference<platform::Text> gradeText;
  platform::SceneReference<platform::Image> firstSchoolPointImage;
  platform::SceneReference<platform::Image> secondSchoolPointImage;
  platform::SceneReference<platform::Image> thirdSchoolPointImage;
  platform::Color enabledSchoolPointColor = platform::Color::White();
  platform::Color disabledSchoolPointColor = platform::Color::White();

  std::shared_ptr<Study> CurrentStudy() const { return currentStudy.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Study> study) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void Refresh();

  bool prepared = false;
  std::weak_ptr<Study> currentStudy;
  ButtonListener detailsListener;
  ButtonListener addListener;
  ButtonListener removeListener;
};

}  // namespace project
