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

// The game centre's place in the settings: its texts, pictures and toggle are designer data, and
// neither showing it nor its toggle does anything yet.
// Designer fields: "enabledGCText", "checkICloudText", "disableGCText" (localizable texts), "gcEnabled",
// "gcDisabled" (picture locations), "gcPicture", "gsStateText", "signedInRadioButton" (optional paths).
class IOSSettingsPanel final : public core::UIElement,
                               public platform::ITemplateReferences,
                               public core::ILocalizationKeysSource,
                               public core::IChildClickHandler<core::RadioButton> {
 public:
  IOSSettingsPanel() = default;
  IOSSettingsPanel(const IOSSettingsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<IOSSettingsPanel>(*this); }

  core::LocalizableText enabledGCText;
  core::LocalizableText checkICloudText;
  core::LocalizableText disableGCText;
  std::string gcEnabled;
  std::string gcDisabled;
  platform::SceneReference<platform::Image> gcPicture;
  platform::SceneReference<platform::Text> gsStateText;
  platform::SceneReference<core::RadioButton> signedInRadioButton;

  void OnChildClick(const std::shared_ptr<core::RadioButton>&) override {}
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(const core::UiContext&, core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
