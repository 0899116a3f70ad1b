#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The consent screen of the first run: two buttons open the terms of service and the privacy policy on
// the studio's site in the system's browser, and accepting them stores the consent and opens the start
// menu. The site is a host name (the pages are always https addresses on it); a host with a scheme, a
// path, a port or user information opens nothing and is logged.
// Designer fields: "termsOfServiceButton", "privacyPolicyButton", "acceptButton" (paths), "siteHost".
class GdprScreen final : public core::UIElement, public platform::ITemplateReferences {
 public:
  static constexpr std::string_view termsOfServicePath = "/terms-of-service-en";
  static constexpr std::string_view privacyPolicyPath = "/privacy-policy-en";

  GdprScreen() = default;
  GdprScreen(const GdprScreen& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        termsOfServiceButton(other.termsOfServiceButton),
        privacyPolicyButton(other.privacyPolicyButton),
        acceptButton(other.acceptButton),
        siteHost(other.siteHost) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GdprScreen>(*this); }

  platform::SceneReference<platform::Button> termsOfServiceButton;
  platform::SceneReference<platform::Button> privacyPolicyButton;
  platform::SceneReference<platform::Button> acceptButton;
  std::string siteHost;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Gdpr; }

  // "https://" + the host + the page's path; empty (logged) when the host is not a plain host name.
  std::string PageUrl(std::string_view path) const;
  std::string termsOfServiceURL() const { return PageUrl(termsOfServicePath); }
  std::string privacyPolicyURL() const { return PageUrl(privacyPolicyPath); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Required("termsOfServiceButton", termsOfServiceButton);
    visitor.Required("privacyPolicyButton", privacyPolicyButton);
    visitor.Required("acceptButton", acceptButton);
  }

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  static void Open(const std::string& url);
  void Accept();

  ButtonListener termsListener;
  ButtonListener privacyListener;
  ButtonListener acceptListener;
};

}  // namespace project
