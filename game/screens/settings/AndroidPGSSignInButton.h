/*
 * Declares an element that wraps one button: the binding of its press is done once per instance,
 * while following the sign-in starts again with each showing.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// A sign-in to the platform's game services that is there only while the player is signed out.
// Designer field: "signInButton" (path).
class AndroidPGSSignInButton final : public core::UIElement, public platform::ITemplateReferences {
 public:
  AndroidPGSSignInButton() = default;
  // The flag and the listener are left at their defaults, so a clone made by Clone binds its own
  // button.
  AndroidPGSSignInButton(const AndroidPGSSignInButton& other)
      : core::UIElement(other), platform::ITemplateReferences(other), signInButton(other.signInButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AndroidPGSSignInButton>(*this); }

  platform::SceneReference<platform::Button> signInButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("signInButton", signInButton); }

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // Called from both OnCreated and OnShow; whichever comes first binds the button and the later
  // calls return at once.
  void Prepare();

  bool prepared = false;
  ButtonListener signInListener;
};

}  // namespace project
