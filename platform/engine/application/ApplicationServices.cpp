/*
 * Holds the application's state towards the system and passes its changes on to subscribers. The
 * host's reports of focus, pause and quit are compared with the stored state, and a real change is
 * stored first and then emitted. Addresses take another path: OpenUrl checks them with
 * IsOpenableUrl, logs a refusal or hands them to the opener.
 */
#include "platform/engine/application/ApplicationServices.h"

#include <cctype>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/application/SystemLanguages.h"

namespace platform {

namespace {

constexpr std::string_view HttpsScheme = "https://";

// The prefix must be lower case, because only the text is lowered. The cast matters: std::tolower
// is undefined for negative char values.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// The address as a log can show it: control characters would let the text forge log lines.
std::string Printable(std::string_view url) {
  std::string shown;
  // At most 200 bytes of the address are shown, and "..." marks a longer one.
  for (const char c : url.substr(0, 200)) shown.push_back(std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c);
  if (url.size() > 200) shown += "...";
  return shown;
}

}  // namespace

void ApplicationServices::SetFolders(ApplicationFolders folders) { folders_ = std::move(folders); }

const std::filesystem::path& ApplicationServices::PersistentDataPath() const {
  if (!folders_) throw InvalidOperationException("The application folders are not set");
  // Refers into folders_, so a later SetFolders changes what the reference shows.
  return folders_->persistentDataPath;
}

const std::filesystem::path& ApplicationServices::DataPath() const {
  if (!folders_) throw InvalidOperationException("The application folders are not set");
  return folders_->dataPath;
}

SystemLanguage ApplicationServices::GetSystemLanguage() const {
  // Without an override the environment is consulted on each call; nothing is cached here.
  return languageOverride_ ? *languageOverride_ : SystemLanguages::FromEnvironment();
}

void ApplicationServices::NotifyFocusChanged(bool focused) {
  if (focused_ == focused) return;
  // Stored before the emission, so a subscriber that asks IsFocused sees the new value, and one
  // that reports the same state again causes no second emission.
  focused_ = focused;
  focusChanged_.OnNext(focused);
}

void ApplicationServices::NotifyPauseChanged(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  pauseChanged_.OnNext(paused);
}

void ApplicationServices::Quit() {
  if (quitRequested_) return;
  // Set before the announcement, so a subscriber calling Quit again returns at once. Nothing in
  // this class resets it.
  quitRequested_ = true;
  quitting_.OnNext(Unit{});
}

bool ApplicationServices::IsOpenableUrl(std::string_view url) {
  if (!StartsWithIgnoringCase(url, HttpsScheme)) return false;
  const std::string_view rest = url.substr(HttpsScheme.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  // The authority ends at the first "/", "?" or "#", or at the end of the text when none occurs.
  // What stands before an "@" is not the host: "me@:80/x" has the authority "me@:80" and the host
  // ":80", which is refused because it is a port alone.
  const std::string_view authority = rest.substr(0, hostEnd);
  const std::string_view host = authority.substr(authority.find('@') == std::string_view::npos ? 0 : authority.find('@') + 1);
  if (host.empty() || host.front() == ':') return false;
  // The whole address is scanned, so a blank in the path or query refuses it too.
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::iscntrl(byte) || std::isspace(byte)) return false;
  }
  return true;
}

bool ApplicationServices::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Error("Refused to open '" + Printable(url) + "': only https addresses are opened");
    return false;
  }
  if (!urlOpener_) {
    Log::Error("Cannot open '" + Printable(url) + "': no URL opener is set");
    return false;
  }
  urlOpener_->Open(std::string(url));
  // True says the opener was called, not that the system opened anything.
  return true;
}

}  // namespace platform
