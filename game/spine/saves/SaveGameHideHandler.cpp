/*
 * Runs a short sequence when the screen hides: wait some frames, then ask the game cycle for an
 * autosave.
 */
#include "game/spine/saves/SaveGameHideHandler.h"

#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/waiting/WaitForFramesState.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"

namespace project {

void SaveGameHideHandler::OnHide(core::UIElement&, core::TransitionMode) {
  // The flag is copied so that the delayed action does not touch the handler, which may be gone by
  // then.
  const bool toCloud = saveToCloud;
  core::SequenceSSM::CreateAndRun({
      std::make_shared<core::WaitForFramesState>(FramesBeforeSaving),
      std::make_shared<core::ActionState>([toCloud] {
        if (const auto cycle = App::GameCycleController()) cycle->TryCreateAutoSave(toCloud, true);
      }),
  });
}

}  // namespace project
