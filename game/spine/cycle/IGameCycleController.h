#pragma once

#include <memory>

namespace core {
class ISaveMeta;
}

namespace project {

// What the screens ask of the game cycle: a new game, or a game continued from a save.
class IGameCycleController {
 public:
  virtual ~IGameCycleController() = default;

  virtual void NewGame() = 0;
  // A save that is nothing asks for nothing.
  virtual void HotLoadGame(const std::shared_ptr<core::ISaveMeta>& save) = 0;
};

}  // namespace project
