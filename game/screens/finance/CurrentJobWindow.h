#pragma once

#include <memory>
#include <string>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

class FinanceScreen;
class Job;

// The finance screen's window of the current job: company, position, salary, the rung's skill
// requirements and the years on the job, as they were when it opened. Retiring asks for the job's
// manual retirement (an event the player then sees) and goes back to the title window, which follows
// the job as it ends. Designer fields: "infoText", "retireButton", "backButton" (paths).
class CurrentJobWindow final : public core::UIElement, public platform::ITemplateReferences {
 public:
  CurrentJobWindow() = default;
  CurrentJobWindow(const CurrentJobWindow& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        infoText(other.infoText),
        retireButton(other.retireButton),
        backButton(other.backButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CurrentJobWindow>(*this); }

  platform::SceneReference<platform::Text> infoText;
  platform::SceneReference<platform::Button> retireButton;
  platform::SceneReference<platform::Button> backButton;

  // The window's text for the job, with the screen's labels.
  static std::string InfoText(const Job& job, const FinanceScreen& screen);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  ButtonListener retireListener;
  ButtonListener backListener;
};

}  // namespace project
