#pragma once

#include <memory>

namespace core {
class ISaveMeta;
}

namespace project {

// What the screens and the flows ask of the game cycle: a new game, a game loaded or continued from a
// save, the way back to the start menu, the automatic and manual saves, and the flag that forbids
// saving while a session is built or torn down.
class IGameCycleController {
 public:
  virtual ~IGameCycleController() = default;

  virtual void NewGame() = 0;
  // A save that is nothing asks for nothing.
  virtual void HotLoadGame(const std::shared_ptr<core::ISaveMeta>& save) = 0;
  // The preferred automatic save once the cloud one is resolved, or the start menu without one.
  virtual void Continue() = 0;
  // Closes the session without saving and shows the start menu.
  virtual void ExitToMainMenu() = 0;

  // Only while a game state exists, the session is active and saving is not forbidden.
  virtual void TryCreateAutoSave(bool createCloudSave, bool ignoreCloudInterval) = 0;
  virtual void CreateManualSave() = 0;
  // The session is active and saving is not forbidden.
  virtual bool ShouldSave() const = 0;
  virtual bool IsSaveForbidden() const = 0;
  virtual void ForbidSave() = 0;
  virtual void AllowSave() = 0;
  // The next return of the focus does not reload the game.
  virtual void DontLoadOnFocus() = 0;
};

}  // namespace project
