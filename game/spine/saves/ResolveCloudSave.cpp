/*
 * Requests the cloud autosave and stores a usable answer in the save list, where PreferredAutoSave
 * compares it with the local one.
 */
#include "game/spine/saves/ResolveCloudSave.h"

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/App.h"
#include "game/spine/saves/AllSavesController.h"

namespace project {

void ResolveCloudSave::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto cloud = App::AndroidPlayGamesServices();
  if (!cloud) return stateMachine->StateCompleted(*this);
  auto self = shared_from_this();
  core::StackStateMachinePtr machine = stateMachine;
  cloud->LoadAutosaveData([self, machine](platform::SavedGameRequestStatus, std::shared_ptr<core::AndroidPGSMeta> meta) {
    // The list is looked up when the answer arrives. Whatever the answer, the state completes, so
    // a cloud failure does not stop the flow.
    if (const auto saves = App::GetAllSavesController(); saves && meta && !meta->HasError()) saves->SetCloudSave(meta);
    machine->StateCompleted(*self);
  });
}

}  // namespace project
