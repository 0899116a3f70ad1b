#pragma once

#include <memory>

#include "framework/services/saves/GameState.h"

namespace platform {
class MessageBroker;
}

namespace core {
class EffectsManager;
class SessionController;
class TimeSystem;
}  // namespace core

namespace project {

class Hero;
class GameEventsManager;
class ItemsManager;
class LightAndDarkness;
class ShopsManager;
class TurnsManager;
class RaceManager;
class AvatarsManager;
class HobbiesManager;
class BodyTypeManager;
class SexOrientationsManager;
class SkillsManager;
class CreaturesManager;
class RelationsManager;
class JobsManager;
class School;
class Courses;
class ProblemsManager;

// The running game's registry. Initialize empties it and arms it for a new session: each manager then
// registers itself by announcing its initialization on the game's message hub and leaves when its
// controller is about to be destroyed. Members are held weakly, so a destroyed manager reads as nothing.
// While a game state is set it serves the Game and GameTemp dimensions, and the hub serves their brokers;
// while armed it is TimeSystemLookup's source, SessionPlayTime's (the session controller's total),
// RunningSession's controller source and the registry GameManagers answers from.
class Game {
 public:
  // Disable, a new message hub, the registration listeners.
  static void Initialize();
  // Disposes the hub and the listeners and empties every member, the game state included.
  static void Disable();

  // Nothing while no game runs.
  static std::shared_ptr<core::GameState> GameState();
  static void SetGameState(std::shared_ptr<core::GameState> gameState);
  static std::shared_ptr<platform::MessageBroker> MessageHub();

  static std::shared_ptr<core::SessionController> SessionController();
  static std::shared_ptr<core::TimeSystem> TimeSystem();
  // The scene's world-effects manager, taken by Initialize and disabled by Disable.
  static std::shared_ptr<core::EffectsManager> EffectsManager();
  static std::shared_ptr<project::Hero> Hero();
  static std::shared_ptr<project::RaceManager> RaceManager();
  static std::shared_ptr<project::AvatarsManager> AvatarsManager();
  static std::shared_ptr<project::HobbiesManager> HobbiesManager();
  static std::shared_ptr<project::BodyTypeManager> BodyTypeManager();
  static std::shared_ptr<project::SexOrientationsManager> SexOrientationsManager();
  static std::shared_ptr<project::LightAndDarkness> LightAndDarkness();
  static std::shared_ptr<project::GameEventsManager> GameEventsManager();
  static std::shared_ptr<project::TurnsManager> TurnsManager();
  static std::shared_ptr<project::SkillsManager> SkillsManager();
  static std::shared_ptr<project::CreaturesManager> CreaturesManager();
  static std::shared_ptr<project::RelationsManager> RelationsManager();
  static std::shared_ptr<project::JobsManager> JobsManager();
  static std::shared_ptr<project::ItemsManager> ItemsManager();
  static std::shared_ptr<project::ShopsManager> ShopsManager();
  static std::shared_ptr<project::School> School();
  static std::shared_ptr<project::Courses> Courses();
  static std::shared_ptr<project::ProblemsManager> ProblemsManager();

  // The setters of the registration: the member's own value empties it; a member holding another
  // controller keeps it and logs "{0} controller: {1} value: {2}"; otherwise the member takes the value.
  static void SetSessionController(const std::shared_ptr<core::SessionController>& value);
  static void SetTimeSystem(const std::shared_ptr<core::TimeSystem>& value);
  static void SetHero(const std::shared_ptr<project::Hero>& value);
  static void SetRaceManager(const std::shared_ptr<project::RaceManager>& value);
  static void SetAvatarsManager(const std::shared_ptr<project::AvatarsManager>& value);
  static void SetHobbiesManager(const std::shared_ptr<project::HobbiesManager>& value);
  static void SetBodyTypeManager(const std::shared_ptr<project::BodyTypeManager>& value);
  static void SetSexOrientationsManager(const std::shared_ptr<project::SexOrientationsManager>& value);
  static void SetLightAndDarkness(const std::shared_ptr<project::LightAndDarkness>& value);
  static void SetGameEventsManager(const std::shared_ptr<project::GameEventsManager>& value);
  static void SetTurnsManager(const std::shared_ptr<project::TurnsManager>& value);
  static void SetSkillsManager(const std::shared_ptr<project::SkillsManager>& value);
  static void SetCreaturesManager(const std::shared_ptr<project::CreaturesManager>& value);
  static void SetRelationsManager(const std::shared_ptr<project::RelationsManager>& value);
  static void SetJobsManager(const std::shared_ptr<project::JobsManager>& value);
  static void SetItemsManager(const std::shared_ptr<project::ItemsManager>& value);
  static void SetShopsManager(const std::shared_ptr<project::ShopsManager>& value);
  static void SetSchool(const std::shared_ptr<project::School>& value);
  static void SetCourses(const std::shared_ptr<project::Courses>& value);
  static void SetProblemsManager(const std::shared_ptr<project::ProblemsManager>& value);
};

}  // namespace project
