#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UIElement.h"
#include "framework/ui/selection/IChildClickHandler.h"
#include "framework/ui/selection/RadioButton.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace project {

// The sign-in to the platform's game services, where the automatic save keeps its cloud copy: while
// shown, the toggle, the picture and the state text follow the sign-in, wherever it was made, and a
// click of the toggle signs out or in (the platform may ask the player). Without the platform's
// controller the panel shows nothing and a click does nothing.
// Designer fields: "enabledPGSText", "disabledPGSText" (localizable texts), "gameControllerEnabled",
// "gameControllerDisabled" (picture locations), "gameControllerPicture", "pgsStateText",
// "signedInRadioButton" (paths).
class AndroidSettingsPanel final : public core::UIElement,
                                   public platform::ITemplateReferences,
                                   public core::ILocalizationKeysSource,
                                   public core::IChildClickHandler<core::RadioButton> {
 public:
  AndroidSettingsPanel() = default;
  AndroidSettingsPanel(const AndroidSettingsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AndroidSettingsPanel>(*this); }

  core::LocalizableText enabledPGSText;
  core::LocalizableText disabledPGSText;
  std::string gameControllerEnabled;
  std::string gameControllerDisabled;
  platform::SceneReference<platform::Image> gameControllerPicture;
  platform::SceneReference<platform::Text> pgsStateText;
  platform::SceneReference<core::RadioButton> signedInRadioButton;

  // Only while the panel shows.
  void OnChildClick(const std::shared_ptr<core::RadioButton>& child) override;
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ShowSignedIn(bool signedIn);
};

}  // namespace project
