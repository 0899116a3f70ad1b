/*
 * Declares the component that joins a UI button and its caption to an IButtonBehaviour. The
 * behaviour arrives at run time through SetBehaviour, while the two scene references come from the
 * template.
 */
#pragma once

#include <memory>

#include "game/screens/tech/IButtonBehaviour.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One button of the developer panel: captioned with its behaviour's name, which its clicks call.
// Designer fields: "button", "text" (paths).
class TechButton final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  TechButton() = default;
  // Settings only: a copy has no behaviour.
  TechButton(const TechButton& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::ITemplateReferences(other), button(other.button),
        text(other.text) {}
  // Goes through the copy constructor above, so the clone starts with no behaviour and no listener
  // id and needs its own SetBehaviour call.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TechButton>(*this); }

  platform::SceneReference<platform::Button> button;
  platform::SceneReference<platform::Text> text;

  // A null behaviour is ignored and leaves the present one in place. Setup runs last, when the
  // caption, listener and Behaviour() are already set, so it may change them.
  void SetBehaviour(const std::shared_ptr<IButtonBehaviour>& behaviour);
  // Null until SetBehaviour has been given a behaviour, and again after destruction.
  const std::shared_ptr<IButtonBehaviour>& Behaviour() const { return buttonBehaviour; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Required("button", button);
    visitor.Required("text", text);
  }

 protected:
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("button", button);
    visitor.Field("text", text);
  }

 private:
  std::shared_ptr<IButtonBehaviour> buttonBehaviour;
  // Zero means that no listener is registered.
  platform::ButtonClickedEvent::ListenerId listener = 0;
};

}  // namespace project
