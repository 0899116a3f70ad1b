#pragma once

#include "platform/gameservices/SavedGameRequestStatus.h"
#include "platform/gameservices/SignInResult.h"

namespace platform {

// How the local backends answer, settable at any time (tests set failures, the desktop keeps the defaults).
struct LocalGameServicesSettings {
  // What a sign-in reports (also decides the game centre's answer: Success signs in).
  int signInResult = SignInResult::Success;
  // Forced statuses of the saved-games requests; Success lets the folder answer.
  SavedGameRequestStatus openStatus = SavedGameRequestStatus::Success;
  SavedGameRequestStatus commitStatus = SavedGameRequestStatus::Success;
  SavedGameRequestStatus readStatus = SavedGameRequestStatus::Success;
  // The game centre's requests.
  bool saveSucceeds = true;
  bool fetchSucceeds = true;
  bool loadSucceeds = true;
  bool resolveSucceeds = true;
  // Data handed back damaged: cut to half, its last byte flipped.
  bool damageReadData = false;
  // Frames until an answer arrives; at least one, so no answer ever comes inside the request.
  int answerDelayFrames = 1;
};

}  // namespace platform
