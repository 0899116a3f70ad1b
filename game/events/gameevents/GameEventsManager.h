#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/EntityId.h"
#include "framework/entities/lists/EntitiesListController.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventsIdsComponent.h"
#include "game/life/turns/IGameEventsQueue.h"

namespace project {

class GameEventInstance;
class GameEventsQueueComponent;

// Owns the game's events: the catalog sorted by tags, the yearly picks, the interaction events of a
// target, and the queue in which instances wait to be shown one at a time (element 0 is current).
// Showing, finishing and showing the next nest: a silent instance is finished inside the call that
// showed it. While it lives it is the turn cycle's event queue and the restrictions' event source.
class GameEventsManager final : public core::EntitiesListController<GameEvent, GameEventsIdsComponent>, public IGameEventsQueue {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventsManager;
  // Silent instances finished inside one another beyond this depth are finished without their outcome.
  static constexpr int MaxSilentDepth = 32;

  GameEventsManager() = default;
  explicit GameEventsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return GameEvent::Alias; }

  // Takes the queue component, adding it when missing.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, the seams installed, then the manager announces itself.
  void Initialize() override;
  // Initializes every saved instance, so the one that was current comes back on screen (its effects are
  // not applied again). Only for a load that does not run the game's main-controller step, which
  // initializes them itself: twice would show the current one twice.
  void InitializeInstances();

  const std::vector<std::shared_ptr<GameEvent>>& RandomGameEvents() const { return randomGameEvents; }
  const std::vector<std::shared_ptr<GameEvent>>& PlotGameEvents() const { return plotGameEvents; }
  const std::vector<std::shared_ptr<GameEvent>>& InteractionGameEvents() const { return interactionGameEvents; }
  const std::vector<std::shared_ptr<GameEvent>>& DeathGameEvents() const { return deathGameEvents; }
  // Every instance of this game, in creation order.
  const std::vector<std::shared_ptr<GameEventInstance>>& Instances() const { return instances; }
  std::vector<std::shared_ptr<GameEventInstance>> FinishedInstances() const;

  std::shared_ptr<GameEventInstance> CurrentInstance() const;
  bool IsFreeQueue() const;
  const std::vector<core::EntityId>& Queue() const;

  // Records the new instance; queues it behind the current one (setNextInQueue) or at the back; into
  // an empty queue it is launched and shown at once. The queue's change is announced.
  void Enqueue(const std::shared_ptr<GameEventInstance>& instance, bool setNextInQueue);
  // Takes the instance out, removes its panel, shows the next current one; the change is announced.
  void Dequeue(const std::shared_ptr<GameEventInstance>& instance);
  // Prepares the instance; a showable one goes to the notification stack, a silent one is finished
  // with its first outcome. One that could never be answered (no acceptable outcome) is finished
  // without one, with an error, so the year can end.
  void ShowEvent(const std::shared_ptr<GameEventInstance>& instance);
  void HideEvent(const std::shared_ptr<GameEventInstance>& instance);

  // The interaction events the target offers, in list order.
  std::vector<std::shared_ptr<GameEvent>> GetAcceptableEvents(const core::EntityPtr& target, bool isAtLeastShowable) const;
  bool TryPickAndLaunchDeathEvent(const core::EntityPtr& target) override;
  bool TryPickAndLaunchPlotEvent();
  bool TryPickAndLaunchRandomEvent();
  // The life story: a header per year of the hero's age with the stories of the instances finished in
  // it, then the header of the current year.
  std::string GetStoryLog() const;
  void PrintPlotEvents() const;
  void PrintRandomEvents() const;

  // From turn 1 one plot event or else one random event; then the events of the hero's age.
  void OnTurnStart() override;
  void OnTurnEnd() override {}

  bool HasCurrentInstance() const override { return !IsFreeQueue(); }
  platform::Observable<platform::Unit> OnQueueChanged() const override;
  void EnqueueEvent(const std::string& gameEventId) override;
  void EnqueueEventFor(const std::string& gameEventId, const core::EntityPtr& target, const std::vector<core::RefInfo>& references) override;
  core::MainControllerPtr GetGameEvent(const std::string& gameEventId) const override { return GetElementById(gameEventId); }

  // The turns manager's current turn; 0 without one.
  static std::int32_t CurrentTurn();

 protected:
  void PrimeInitialization() override;
  // The catalog's events come back, then the instances from the entity's references.
  void OnBeforeLoaded() override;

 private:
  void TakeEvent(const std::shared_ptr<GameEvent>& event);
  void OnInstanceInitialized(const std::shared_ptr<GameEventInstance>& instance);
  bool TryPickAndLaunch(const std::vector<std::shared_ptr<GameEvent>>& events, bool report);
  void InstallSeams();

  std::vector<std::shared_ptr<GameEvent>> randomGameEvents;
  std::vector<std::shared_ptr<GameEvent>> plotGameEvents;
  std::vector<std::shared_ptr<GameEvent>> interactionGameEvents;
  std::vector<std::shared_ptr<GameEvent>> deathGameEvents;
  std::vector<std::shared_ptr<GameEventInstance>> instances;
  std::shared_ptr<GameEventsQueueComponent> gameEventsQueueComponent;
  int silentDepth = 0;
};

}  // namespace project
