/*
 * Asks for the game state and either completes at once or replaces itself with a list of steps, so
 * the flow that contains it goes on after the whole shutdown. The order of the list matters:
 * controllers are disabled while the registry is still filled, and the registry is emptied last.
 */
#include "game/spine/cycle/CloseSessionState.h"

#include <vector>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/dimensions/DisableAllControllersInDimension.h"
#include "framework/services/dimensions/DisableMainControllersForEntityTypes.h"
#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/waiting/WaitForFramesState.h"
#include "framework/ui/effects/TurnOffEffects.h"
#include "framework/ui/screens/HideUiState.h"
#include "framework/ui/screens/ShowUiElements.h"
#include "game/spine/Game.h"

namespace project {

void CloseSessionState::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto gameState = Game::GameState();
  // With no game running, the loading screen is not shown either, so a flow that needs it has to
  // show it itself.
  if (!gameState) return stateMachine->StateCompleted(*this);
  const std::shared_ptr<core::IProgress> progress = core::SetLoadingProgressState::GetManualProgress();
  stateMachine->ReplaceState(std::vector<core::StackStatePtr>{
      std::make_shared<core::HideUiState>(core::UiElementType::All),
      std::make_shared<core::ShowUiElements>(core::UiElementType::Loading, core::UiContext(progress)),
      std::make_shared<core::WaitForFramesState>(2),
      std::make_shared<core::DisableAllControllersInDimension>(core::DimensionName::GameTemp),
      std::make_shared<core::DisableMainControllersForEntityTypes>(gameState->General(), false,
                                                                   std::vector<core::TypeAlias>{core::TypeAlias::StatModifier}),
      std::make_shared<core::DisableAllControllersInDimension>(core::DimensionName::Game),
      std::make_shared<core::TurnOffEffects>(),
      std::make_shared<core::ActionState>([] {
        // Runs when its step is reached, not while the list is built; emptying the registry
        // earlier would take the game away from the steps before it.
        Game::Disable();
        // The closed game's dimension must not stay current (and alive) until the next one.
        core::Dimension::SetCurrent(nullptr);
      }),
  });
}

}  // namespace project
