#pragma once

#include <memory>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "game/spine/cycle/TechScreenMode.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The technical message a failed new game or load ends on, shown with a TechScreenMode's number: no
// internet (a retry that continues from the best automatic save), or a save of a newer version and a
// version no longer played (both a button to the game's store page). Input is regular again while it
// shows. A context that is no mode is logged and shows the no-internet message.
// Designer fields: "noInternet", "updateApp", "earlyAccessOver" (texts), "text", "retryButton",
// "openMarketButton" (paths).
class TechMessageScreen final : public core::UIElement, public platform::ITemplateReferences, public core::ILocalizationKeysSource {
 public:
  TechMessageScreen() = default;
  TechMessageScreen(const TechMessageScreen& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        core::ILocalizationKeysSource(other),
        noInternet(other.noInternet),
        updateApp(other.updateApp),
        earlyAccessOver(other.earlyAccessOver),
        text(other.text),
        retryButton(other.retryButton),
        openMarketButton(other.openMarketButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TechMessageScreen>(*this); }

  core::LocalizableText noInternet;
  core::LocalizableText updateApp;
  core::LocalizableText earlyAccessOver;
  platform::SceneReference<platform::Text> text;
  platform::SceneReference<platform::Button> retryButton;
  platform::SceneReference<platform::Button> openMarketButton;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::TechMessage; }

  // The mode of a context; NoInternet, logged, for anything else.
  static TechScreenMode ModeOf(const core::UiContext& context);

  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override {
    return {noInternet.LocalizationKeyValue(), updateApp.LocalizationKeyValue(), earlyAccessOver.LocalizationKeyValue()};
  }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Required("text", text);
    visitor.Required("retryButton", retryButton);
    visitor.Required("openMarketButton", openMarketButton);
  }

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ShowStoreButton(const core::LocalizableText& message);

  ButtonListener retryListener;
  ButtonListener marketListener;
};

}  // namespace project
