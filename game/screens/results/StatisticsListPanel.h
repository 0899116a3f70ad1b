#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The results' second page; its back button returns to the title panel. What it shows is the
// template's. Designer field: "backButton" (path).
class StatisticsListPanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  StatisticsListPanel() = default;
  StatisticsListPanel(const StatisticsListPanel& other)
      : core::UIElement(other), platform::ITemplateReferences(other), backButton(other.backButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<StatisticsListPanel>(*this); }

  platform::SceneReference<platform::Button> backButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("backButton", backButton); }

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();

  bool prepared = false;
  ButtonListener backListener;
};

}  // namespace project
