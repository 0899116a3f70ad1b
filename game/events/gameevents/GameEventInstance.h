#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "game/events/effects/GameEffectResult.h"

namespace project {

class GameEvent;
class GameEventResultsComponent;
class GameEventStatusComponent;
class Outcome;

// One occurrence of a game event: what it is about (target), what launched it (invoker), the results
// of its effects, and whether and when it finished. Made, initialized and queued in one call, prepared
// when first shown, finished once; finished instances stay for good (limits, windows, the story).
class GameEventInstance final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventInstance;
  GameEventInstance() = default;
  explicit GameEventInstance(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the status and results components, adding them when missing.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the instance announces itself to the manager.
  void Initialize() override;

  // Read from the entity's reference while the instance is not initialized yet (a loaded one).
  std::shared_ptr<GameEvent> GetGameEvent() const;
  // Resolved on every read; nothing when absent or gone.
  core::EntityPtr Target() const;
  core::EntityPtr Invoker() const;
  std::shared_ptr<GameEventInstance> NextInstance() const { return nextInstance.lock(); }

  // The event's texts with the names of the invoker and the target.
  std::string Name() const;
  std::string Description() const;
  std::string Story() const;
  bool HasStory() const;
  const std::vector<std::shared_ptr<GameEffectResult>>& Results() const;
  bool IsOccured() const;
  std::int32_t TurnOfOccurrence() const;
  bool IsPrepared() const;
  bool IsLaunched() const { return isLaunched; }

  // Applies the event's effects once, with the instance as invoker, keeping their results.
  void Prepare();
  // The outcome must be one of the event's and acceptable for the target, else "Something went wrong."
  // is logged and the instance stays current. Stamps the turn, launches the outcome's follow-up right
  // behind this instance, then finishes. Without an outcome: stamps and finishes.
  void FinishAndLaunchOutcome(const Outcome* outcome);
  // Occurred, and out of the queue.
  void Finish();
  // Marks the instance launched; a second time logs "Attempt to launch twice!".
  void DebugLaunch();

  void SetGameEvent(const std::shared_ptr<GameEvent>& event);
  void SetTarget(const core::EntityPtr& target);
  void SetInvoker(const core::EntityPtr& invoker);
  // Records the follow-up under the instance alias without taking it as the next instance.
  void SetResult(const std::shared_ptr<GameEventInstance>& resultInstance);

  std::string ToString() const override;

 protected:
  // The event and the follow-up come back from the entity's references.
  void OnBeforeLoaded() override;

 private:
  std::weak_ptr<GameEvent> gameEvent;
  std::weak_ptr<GameEventInstance> nextInstance;
  bool isLaunched = false;
  std::shared_ptr<GameEventStatusComponent> status;
  std::shared_ptr<GameEventResultsComponent> resultsComponent;
};

}  // namespace project
