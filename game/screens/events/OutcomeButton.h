#pragma once

#include <memory>
#include <string>

#include "framework/ui/elements/UIElementOf.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/events/OutcomeInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One choice of a game event: the outcome's name and its price. It can be pressed only while the
// instance's target may take it, and pressing it answers the instance with it.
// Designer fields: "button", "outcomeNameText" (paths).
class OutcomeButton final : public core::UIElementOf<OutcomeInfo>, public platform::ITemplateReferences {
 public:
  OutcomeButton() = default;
  OutcomeButton(const OutcomeButton& other)
      : core::UIElementOf<OutcomeInfo>(other),
        platform::ITemplateReferences(other),
        button(other.button),
        outcomeNameText(other.outcomeNameText) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<OutcomeButton>(*this); }

  platform::SceneReference<platform::Button> button;
  platform::SceneReference<platform::Text> outcomeNameText;

  // The name, a blank and the price; a price of two or more glyphs goes to a second line at three
  // quarters of the size.
  static std::string Caption(const std::string& name, const std::string& price);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<OutcomeInfo> info) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  ButtonListener listener;
};

}  // namespace project
