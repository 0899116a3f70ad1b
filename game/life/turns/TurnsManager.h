#pragma once

#include <cstdint>
#include <memory>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/messages/Changed.h"
#include "game/life/turns/TurnDuties.h"
#include "platform/reactive/Observable.h"

namespace project {

class TurnComponent;

// One turn is one year of the hero's life. The manager keeps the counter and runs the yearly duties
// in their fixed order: the end of the year when the player ends it, then, once no game event is
// current, the start of the next one. While an event is current the year waits, also across a save.
class TurnsManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::TurnsManager;
  TurnsManager() = default;
  explicit TurnsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the entity's TurnComponent, adding it when missing.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  std::int32_t CurrentTurn() const;
  bool IsAwaitingEventsToEndTurn() const;
  // One change a year, when the counter grows.
  platform::Observable<core::Changed<TurnComponent>> OnEveryTurn(bool notifyCurrent) const;

  void EndTurn();
  void StartTurn();
  void FinishEndTurn();
  void ManageMechanics();
  // Ends the year at the first queue change after which no event is current.
  void ManageUnfinishedEvents();

  TurnDuties& Duties() { return duties; }

 protected:
  // A manager saved while waiting waits again.
  void PrimeInitialization() override;

 private:
  void WaitForQueue(const std::shared_ptr<class IGameEventsQueue>& queue);
  void OnQueueEmptied();

  std::shared_ptr<TurnComponent> turnComponent;
  TurnDuties duties;
  platform::Disposable waiting;
};

}  // namespace project
