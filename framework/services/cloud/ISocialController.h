/*
 * Gives callers one way to sign in and copy the autosave, whatever the platform behind it.
 * CloudSaveControllers holds the instance in use, and IOSGameCenterController implements it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/cloud/SocialSignInInteractivity.h"
#include "framework/services/saves/ISaveMeta.h"
#include "platform/reactive/ReactiveProperty.h"

namespace core {

// A platform's social sign-in with a cloud copy of the autosave.
class ISocialController {
 public:
  using LoadCallback = std::function<void(bool found, SaveMetaPtr meta)>;

  virtual ~ISocialController() = default;

  virtual const platform::ReactiveProperty<bool>& SignedIn() const = 0;
  // Must also turn true after a refused or skipped sign-in, because a state that waits on it
  // completes on nothing else.
  virtual const platform::ReactiveProperty<bool>& AnyAuthenticationCompleted() const = 0;
  virtual bool CloudSavesInited() const = 0;
  virtual void Initialize() = 0;
  virtual void SignIn(SocialSignInInteractivity mode) = 0;
  virtual void SignOut() = 0;
  virtual bool CloudSaveExists() const = 0;
  virtual void CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime, bool ignoreInterval, bool forceOverride) = 0;
  // In the iOS implementation false comes with a null meta, and true with a meta that may still
  // report HasError.
  virtual void LoadAutosaveData(LoadCallback callback) = 0;
  virtual std::string DevLogTitle() const = 0;
};

}  // namespace core
