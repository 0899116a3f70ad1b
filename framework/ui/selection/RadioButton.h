#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace core {

// One choice of a group: a click of its button goes up to the nearest IChildClickHandler<RadioButton>
// above it (a RadioButtonsGroup, or a panel that handles its choices itself). Selected shows the
// handlers' normal look, unselected their disabled look. Designer fields: "button" (a path),
// "transitionHandlers" (paths), "selected" (false).
class RadioButton final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RadioButton>(*this); }

  platform::SceneReference<platform::Button> button;
  TransitionHandler::References transitionHandlers;

  bool Selected() const { return selected; }
  void SetSelected(bool value);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  // Its click becomes the only listener the button's code-added list keeps.
  void OnStarted() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void SendClick();

  bool selected = false;
};

}  // namespace core
