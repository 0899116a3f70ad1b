#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/application/ApplicationFolders.h"
#include "platform/engine/application/IUrlOpener.h"
#include "platform/engine/application/SystemLanguage.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

// The application as the system sees it: its folders, the device language, focus, pause and quit,
// and opening addresses. The executable sets the folders and the opener at start-up and reports the
// system's focus and pause changes here.
class ApplicationServices {
 public:
  ApplicationServices() = default;
  ApplicationServices(const ApplicationServices&) = delete;
  ApplicationServices& operator=(const ApplicationServices&) = delete;

  void SetFolders(ApplicationFolders folders);
  bool HasFolders() const { return folders_.has_value(); }
  // Raise InvalidOperationException until the folders are set.
  const std::filesystem::path& PersistentDataPath() const;
  const std::filesystem::path& DataPath() const;

  // The override when one is set, else the language of the locale environment.
  SystemLanguage GetSystemLanguage() const;
  void SetSystemLanguageOverride(std::optional<SystemLanguage> language) { languageOverride_ = language; }

  // Frames a second the host's loop may run at most; 0 or less leaves it to the host (60).
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return paused_; }
  bool IsQuitRequested() const { return quitRequested_; }

  // The host reports the system's changes; a report of the present state changes nothing.
  void NotifyFocusChanged(bool focused);
  void NotifyPauseChanged(bool paused);
  // Announces the quit once; the host's loop ends when it sees IsQuitRequested.
  void Quit();

  Observable<bool> OnFocusChanged() const { return focusChanged_.AsObservable(); }
  Observable<bool> OnPauseChanged() const { return pauseChanged_.AsObservable(); }
  Observable<Unit> OnQuitting() const { return quitting_.AsObservable(); }

  void SetUrlOpener(std::shared_ptr<IUrlOpener> opener) { urlOpener_ = std::move(opener); }
  // Opens only https addresses with a host and no blanks or control characters; anything else is
  // refused with an error in the log, as is any address while no opener is set. True when handed on.
  bool OpenUrl(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);

 private:
  std::optional<ApplicationFolders> folders_;
  int targetFrameRate_ = 60;
  std::optional<SystemLanguage> languageOverride_;
  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
  Subject<bool> focusChanged_;
  Subject<bool> pauseChanged_;
  Subject<Unit> quitting_;
  std::shared_ptr<IUrlOpener> urlOpener_;
};

}  // namespace platform
