#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/life/creatures/Gender.h"

namespace core {
class Dimension;
}

namespace project {
class GameEventsManager;
class Hero;
class TurnsManager;
}  // namespace project

namespace project::lifesim {

class HeadlessWorld;

// One running game of the model, made and loaded by the spine's own states as the game cycle runs
// them (no screens): the registry armed, the game state created from the new-game configuration or
// read from bytes, the session's time system, the main controllers in their order. Failed states
// raise with their error. The game is closed as the cycle closes a session, at the latest when this
// goes.
class LifeGame {
 public:
  using Bytes = std::vector<std::uint8_t>;

  explicit LifeGame(HeadlessWorld& world);
  // In a world made otherwise (the first scene launched, screens and all), given its AppTemp dimension.
  explicit LifeGame(std::shared_ptr<core::Dimension> appTemp) : appTemp(std::move(appTemp)) {}
  ~LifeGame();
  LifeGame(const LifeGame&) = delete;
  LifeGame& operator=(const LifeGame&) = delete;

  // A new game from the configuration GameConfigs names; no hero yet.
  void StartNew();
  // The hero as hero creation makes it, then the first year starts.
  std::shared_ptr<Hero> CreateHero(Gender gender, const std::string& name);
  // The game state's bytes, as a save holds them after its meta entity. Each load counts one more
  // session on purpose; uncountedLoads takes that many off the count in the bytes, so a game loaded
  // that often compares with the game it was saved from.
  Bytes SaveBytes(int uncountedLoads = 0) const;
  // Closes the running game, then loads the bytes as a save's game state is loaded.
  void Load(const Bytes& gameStateBytes);
  void Close();

  bool IsRunning() const { return running; }
  std::shared_ptr<Hero> GetHero() const;
  std::shared_ptr<TurnsManager> Turns() const;
  std::shared_ptr<GameEventsManager> Events() const;

 private:
  std::shared_ptr<core::Dimension> appTemp;
  bool running = false;
};

}  // namespace project::lifesim
