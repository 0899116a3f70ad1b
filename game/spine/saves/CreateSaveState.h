#pragma once

#include <memory>
#include <string>

#include "framework/services/statemachine/InstantState.h"
#include "game/spine/saves/SaveController.h"

namespace project {

// Writes the running game into the save controller's file (atomically), optionally copies it to the
// platform's cloud slot, and lists it. Without a game it fails with no error and writes nothing.
class CreateSaveState final : public core::InstantState {
 public:
  // An empty file name names the file after the save (SaveName).
  CreateSaveState(std::shared_ptr<SaveController> saveController, std::string localFileName, bool saveToCloud, bool ignoreCloudInterval)
      : saveController(std::move(saveController)),
        localFileName(std::move(localFileName)),
        saveToCloud(saveToCloud),
        ignoreCloudInterval(ignoreCloudInterval) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;

 private:
  std::shared_ptr<SaveController> saveController;
  std::string localFileName;
  bool saveToCloud;
  bool ignoreCloudInterval;
};

}  // namespace project
