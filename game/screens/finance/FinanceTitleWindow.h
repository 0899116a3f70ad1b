#pragma once

#include <memory>

#include "framework/entities/controllers/IEntityController.h"
#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The finance screen's first window: the hero's current job with its salary and what it holds aside
// for the year, or the no-job text, kept live while it shows; the current-job button (only with a
// job) and the find-job button (only at job age) open the two other windows.
// Designer fields: "job_currentText", "job_noJobText", "job_currentJobButton", "job_findListButton" (paths).
class FinanceTitleWindow final : public core::UIElement, public platform::ITemplateReferences {
 public:
  FinanceTitleWindow() = default;
  FinanceTitleWindow(const FinanceTitleWindow& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        job_currentText(other.job_currentText),
        job_noJobText(other.job_noJobText),
        job_currentJobButton(other.job_currentJobButton),
        job_findListButton(other.job_findListButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FinanceTitleWindow>(*this); }

  platform::SceneReference<platform::Text> job_currentText;
  platform::SceneReference<platform::Text> job_noJobText;
  platform::SceneReference<platform::Button> job_currentJobButton;
  platform::SceneReference<platform::Button> job_findListButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ShowJob(const core::EntityPtr& job);

  ButtonListener currentJobListener;
  ButtonListener findListListener;
};

}  // namespace project
