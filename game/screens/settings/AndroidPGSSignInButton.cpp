/*
 * A press asks the platform's game services for a sign-in, and each showing subscribes to their
 * signed-in state, which switches the button's scene object off or on. The services are looked up
 * again at each press and each showing.
 */
#include "game/screens/settings/AndroidPGSSignInButton.h"

#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/spine/App.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

void AndroidPGSSignInButton::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

void AndroidPGSSignInButton::Prepare() {
  // A panel above may hide this one as it is made, so it may first run when it is first shown.
  if (prepared) return;
  prepared = true;
  signInListener.Set(signInButton.Get(), [] {
    if (const auto services = App::AndroidPlayGamesServices()) services->SignIn(platform::SignInInteractivity::CanPromptAlways);
  });
}

void AndroidPGSSignInButton::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  const auto services = App::AndroidPlayGamesServices();
  const auto button = signInButton.Get();
  if (!button) return;
  if (!services) {
    // With no services there is nothing to sign in to and no state to follow, so the button goes
    // away.
    button->GetSceneObject()->SetActive(false);
    return;
  }
  // The subscription keeps a handle to the button and checks it at each change, as the button may
  // be gone by then.
  const platform::ObjectHandle<platform::Button> target(button);
  core::ObservableTriggerExtensions::UntilPurge(services->SignedIn().AsObservable(), *this).Subscribe([target](const bool& signedIn) {
    if (const auto live = target.Get()) live->GetSceneObject()->SetActive(!signedIn);
  });
}

void AndroidPGSSignInButton::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("signInButton", signInButton);
}

}  // namespace project
