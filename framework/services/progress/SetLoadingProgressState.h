#pragma once

#include <memory>

#include "framework/services/progress/ManualProgress.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Moves the one shared loading progress, which the loading screen shows as its bar, then completes.
class SetLoadingProgressState final : public InstantState {
 public:
  static constexpr float AppJustStarted = 0.05f;
  static constexpr float AppAfterSocial = 0.5f;
  static constexpr float AppFinished = 0.95f;
  static constexpr float GameJustStarted = 0.05f;
  static constexpr float GameRemoteStarts = 0.25f;
  static constexpr float GameRemoteFinished = 0.5f;
  static constexpr float GameSceneLoaded = 0.75f;
  static constexpr float GameEntitiesAndControllersInited = 0.95f;

  explicit SetLoadingProgressState(float progress, bool force = false) : progress(progress), force(force) {}

  // The shared progress, made on first use. Spelled with Get: the member cannot share its class's name.
  static const std::shared_ptr<ManualProgress>& GetManualProgress();

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  float progress;
  bool force;
};

}  // namespace core
