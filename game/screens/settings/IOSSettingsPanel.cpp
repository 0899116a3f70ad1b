/*
 * Carries the panel's designer data through cloning, reading and reference checks, and hands its
 * texts to localization; no code here changes what the panel displays.
 */
#include "game/screens/settings/IOSSettingsPanel.h"

namespace project {

// Names each designer field, so a field added to the class has to be added here as well or clones
// lose its value.
IOSSettingsPanel::IOSSettingsPanel(const IOSSettingsPanel& other)
    : core::UIElement(other),
      platform::ITemplateReferences(other),
      core::ILocalizationKeysSource(other),
      core::IChildClickHandler<core::RadioButton>(other),
      enabledGCText(other.enabledGCText),
      checkICloudText(other.checkICloudText),
      disableGCText(other.disableGCText),
      gcEnabled(other.gcEnabled),
      gcDisabled(other.gcDisabled),
      gcPicture(other.gcPicture),
      gsStateText(other.gsStateText),
      signedInRadioButton(other.signedInRadioButton) {}

// All three texts are reported, independent of any sign-in state.
std::vector<core::LocalizationKeyValuePair> IOSSettingsPanel::LocalizationKeyValue() const {
  return {enabledGCText.LocalizationKeyValue(), checkICloudText.LocalizationKeyValue(), disableGCText.LocalizationKeyValue()};
}

void IOSSettingsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("enabledGCText", enabledGCText);
  visitor.Field("checkICloudText", checkICloudText);
  visitor.Field("disableGCText", disableGCText);
  visitor.Field("gcEnabled", gcEnabled);
  visitor.Field("gcDisabled", gcDisabled);
  visitor.Field("gcPicture", gcPicture);
  visitor.Field("gsStateText", gsStateText);
  visitor.Field("signedInRadioButton", signedInRadioButton);
}

// The references are visited as optional, so a template may leave out the picture, the state text
// or the toggle.
void IOSSettingsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Optional("gcPicture", gcPicture);
  visitor.Optional("gsStateText", gsStateText);
  visitor.Optional("signedInRadioButton", signedInRadioButton);
}

}  // namespace project
