/*
 * Shows the sign-in state of the platform's game services and turns clicks into requests to change
 * it. Data runs one way: a click only calls the services, and the toggle, picture and text are set
 * when the observed state reports a value. OnShow makes that subscription, and without services it
 * leaves the elements as they are.
 */
#include "game/screens/settings/AndroidSettingsPanel.h"

#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/spine/App.h"

namespace project {

// Lists each designer field by hand, so a new field must be added here too, or clones would get
// its default value.
AndroidSettingsPanel::AndroidSettingsPanel(const AndroidSettingsPanel& other)
    : core::UIElement(other),
      platform::ITemplateReferences(other),
      core::ILocalizationKeysSource(other),
      core::IChildClickHandler<core::RadioButton>(other),
      enabledPGSText(other.enabledPGSText),
      disabledPGSText(other.disabledPGSText),
      gameControllerEnabled(other.gameControllerEnabled),
      gameControllerDisabled(other.gameControllerDisabled),
      gameControllerPicture(other.gameControllerPicture),
      pgsStateText(other.pgsStateText),
      signedInRadioButton(other.signedInRadioButton) {}

void AndroidSettingsPanel::OnShow(const core::UiContext&, core::TransitionMode) {
  const auto services = App::AndroidPlayGamesServices();
  if (!services) return;
  // The subscription holds a handle, not the panel itself, and a value that arrives after the
  // panel is gone is dropped.
  const platform::ObjectHandle<AndroidSettingsPanel> self(std::static_pointer_cast<AndroidSettingsPanel>(shared_from_this()));
  core::ObservableTriggerExtensions::UntilPurge(services->SignedIn().AsObservable(), *this).Subscribe([self](const bool& signedIn) {
    if (const auto panel = self.Get()) panel->ShowSignedIn(signedIn);
  });
}

// The one place that sets the three elements, so they agree with each other; each is skipped on
// its own if its reference does not resolve.
void AndroidSettingsPanel::ShowSignedIn(bool signedIn) {
  if (const auto toggle = signedInRadioButton.Get()) toggle->SetSelected(signedIn);
  if (const auto picture = gameControllerPicture.Get()) picture->SetPictureLocation(signedIn ? gameControllerEnabled : gameControllerDisabled);
  if (const auto label = pgsStateText.Get()) label->SetText(signedIn ? enabledPGSText.Localize() : disabledPGSText.Localize());
}

void AndroidSettingsPanel::OnChildClick(const std::shared_ptr<core::RadioButton>&) {
  if (!IsShowing()) return;
  const auto services = App::AndroidPlayGamesServices();
  if (!services) return;
  // The choice rests on the services' state, not on how the toggle looks: with a signed-in value
  // of true a click signs out, with false it signs in and allows a prompt.
  if (services->SignedIn().Value())
    services->SignOut();
  else
    services->SignIn(platform::SignInInteractivity::CanPromptAlways);
}

// Gives both texts, whichever of them is on view, since either may be needed when the state
// changes.
std::vector<core::LocalizationKeyValuePair> AndroidSettingsPanel::LocalizationKeyValue() const {
  return {enabledPGSText.LocalizationKeyValue(), disabledPGSText.LocalizationKeyValue()};
}

void AndroidSettingsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("enabledPGSText", enabledPGSText);
  visitor.Field("disabledPGSText", disabledPGSText);
  visitor.Field("gameControllerEnabled", gameControllerEnabled);
  visitor.Field("gameControllerDisabled", gameControllerDisabled);
  visitor.Field("gameControllerPicture", gameControllerPicture);
  visitor.Field("pgsStateText", pgsStateText);
  visitor.Field("signedInRadioButton", signedInRadioButton);
}

// Only the scene references are visited; the texts and picture locations are plain data with no
// object to resolve.
void AndroidSettingsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("gameControllerPicture", gameControllerPicture);
  visitor.Required("pgsStateText", pgsStateText);
  visitor.Required("signedInRadioButton", signedInRadioButton);
}

}  // namespace project
