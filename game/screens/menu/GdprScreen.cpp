/*
 * Opens the two legal pages and records the player's consent. OnShow binds the three buttons; the
 * page buttons build their address through PageUrl, which returns an empty string for a host it
 * rejects, and Open ignores an empty string. Accept stores the consent and then swaps this screen
 * for the start menu.
 */
#include "game/screens/menu/GdprScreen.h"

#include <algorithm>
#include <cctype>

#include "framework/ui/screens/UiManager.h"
#include "game/spine/startup/AppStartup.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/preferences/Preferences.h"

namespace project {

namespace {

// Letters, digits, dots and hyphens pass; a colon, slash or at sign fails, so a host followed by
// ":8080" is refused. The cast is needed because isalnum is undefined for negative char values.
bool IsPlainHost(std::string_view host) {
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
  });
}

}  // namespace

std::string GdprScreen::PageUrl(std::string_view path) const {
  if (!IsPlainHost(siteHost)) {
    platform::Log::Error("The consent screen's site '" + siteHost + "' is not a host name: its pages are not opened");
    return {};
  }
  // The path is appended as it is, so it must begin with a slash, as both path constants do.
  return "https://" + siteHost + std::string(path);
}

void GdprScreen::Open(const std::string& url) {
  if (!url.empty()) platform::Engine::Current().Application().OpenUrl(url);
}

void GdprScreen::OnShow(const core::UiContext&, core::TransitionMode) {
  // The handlers keep a handle and look the screen up at the press, doing nothing if it is gone.
  // The address is also built then, from the siteHost of that moment.
  const platform::ObjectHandle<GdprScreen> self(std::static_pointer_cast<GdprScreen>(shared_from_this()));
  termsListener.Set(termsOfServiceButton.Get(), [self] {
    if (const auto screen = self.Get()) Open(screen->termsOfServiceURL());
  });
  privacyListener.Set(privacyPolicyButton.Get(), [self] {
    if (const auto screen = self.Get()) Open(screen->privacyPolicyURL());
  });
  acceptListener.Set(acceptButton.Get(), [self] {
    if (const auto screen = self.Get()) screen->Accept();
  });
}

void GdprScreen::Accept() {
  platform::Preferences::SetInt(std::string(AppStartup::IsGdprAccepted), 1);
  // Saved before the screens change, so the consent is already written when the start menu opens.
  platform::Preferences::Save();
  auto& screens = core::UiManager::Current();
  screens.HideUiElements(core::UiElementType::Gdpr, core::TransitionMode::OpenOrClose);
  screens.ShowUiElements(core::UiElementType::StartMenu, {}, core::TransitionMode::OpenOrClose);
}

void GdprScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("termsOfServiceButton", termsOfServiceButton);
  visitor.Field("privacyPolicyButton", privacyPolicyButton);
  visitor.Field("acceptButton", acceptButton);
  visitor.Field("siteHost", siteHost);
}

}  // namespace project
