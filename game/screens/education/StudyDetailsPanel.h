#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/school/Study.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// A study's panel on the notification stack: its picture, name and description. Closing removes the
// entry of the study it shows. Designer fields (paths): "icon", "nameText", "descriptionText",
// "closeButton".
class StudyDetailsPanel final : public core::UIElementOf<Study>, public platform::ITemplateReferences {
 public:
  StudyDetailsPanel() = default;
  // The references only; no study.
  StudyDetailsPanel(const StudyDetailsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<StudyDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Button> closeButton;

  std::shared_ptr<Study> CurrentStudy() const { return study.lock(); }
  // The entry of the study shown leaves the stack, and the panel forgets it.
  void RemoveCurrentStudy();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Study> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();

  bool prepared = false;
  std::weak_ptr<Study> study;
  ButtonListener closeListener;
};

}  // namespace project
