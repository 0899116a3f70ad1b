#pragma once

#include <memory>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace project {

// The education screen's two entries. The school, pressable at school age, shows the hero's class and
// what the school holds for the year, and opens the school details; past school age it says school is
// over, before it that it is not yet available. The courses, pressable at courses age, open the
// interactions panel with the course events. The texts follow the hero's age and the school points.
// Designer fields: "schoolButton", "schoolDescText", "coursesButton", "coursesDescText", "scrollRect"
// (paths) and the texts "classLT", "schoolIsOverLT", "coursesDescLT".
class EducationTitlePanel final : public core::UIElement, public core::ILocalizationKeysSource, public platform::ITemplateReferences {
 public:
  EducationTitlePanel() = default;
  // The references and texts only.
  EducationTitlePanel(const EducationTitlePanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<EducationTitlePanel>(*this); }

  platform::SceneReference<platform::Button> schoolButton;
  platform::SceneReference<platform::Text> schoolDescText;
  core::LocalizableText classLT;
  core::LocalizableText schoolIsOverLT;
  platform::SceneReference<platform::Button> coursesButton;
  platform::SceneReference<platform::Text> coursesDescText;
  core::LocalizableText coursesDescLT;
  platform::SceneReference<platform::ScrollRect> scrollRect;

  // classLT, schoolIsOverLT, coursesDescLT.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The buttons' actions, once: a panel may first run when it is first shown.
  void Prepare();
  void Refresh();

  bool prepared = false;
  ButtonListener schoolListener;
  ButtonListener coursesListener;
};

}  // namespace project
