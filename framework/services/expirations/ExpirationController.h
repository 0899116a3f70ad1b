#pragma once

#include <memory>
#include <string_view>

#include "framework/entities/controllers/EntityController.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/expirations/ExpirationStarts.h"
#include "framework/services/expirations/ExpirationStatusComponent.h"
#include "framework/services/expirations/IExpiring.h"
#include "framework/services/time/Timer.h"

namespace core {

class ExpirationSettings;
class ExpirationTicker;

// Keeps whether an entity's expiry runs, reports its start, change and end as signals to the entity,
// answers how long it has left and tells the entity's main controller (an IExpiring) when it expires.
// A scheduled expiry is the Timer "ExpirationTimer" of the entity's timers record, fed with game time:
// it stays where it is while game time is paused. Run-time only; its alias is recorded on the entity.
class ExpirationController final : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ExpirationController;
  static constexpr std::string_view ExpirationTimerName = "ExpirationTimer";

  ExpirationController();
  explicit ExpirationController(BlankTag) {}
  ~ExpirationController() override;

  TypeAlias GetTypeAlias() const override { return Alias; }
  // Takes the entity's settings (or none) and its status component, added when absent.
  void SetEntity(const EntityPtr& entity) override;
  // Finds the expiry timer again by its name, and feeds it again while the expiry runs.
  void OnAfterLoaded() override;
  // The expiry stops running; Finish.
  void Disable() override;

  bool IsActive() const { return expirationStatusComponent && expirationStatusComponent->isActive; }
  // Publishes nothing.
  void SetIsActive(bool value);
  // The expiry timer's time left; the largest span (never) without a timer.
  TimeSpan TimeTillExpired() const;
  // The entity's existing main controller as IExpiring; nothing without one. A main controller that
  // cannot expire raises InvalidCastException.
  std::shared_ptr<IExpiring> Expiring() const;
  const std::shared_ptr<Timer>& GetTimer() const { return timer; }

  // Runs the expiry (signal Start); when the settings start this way, schedules the end.
  void StartExpiration(ExpirationStarts expirationStarts);
  // Stops the expiry (signal Changed) and drops its timer.
  void CancelExpiration();

  // The alarm of every expiry timer: tells the main controller of the entity the EntityArgs name that it
  // has expired. Other event data, or a main controller that cannot expire, raise InvalidCastException;
  // an entity that is gone or has no main controller is ignored.
  static void OnExpiredTimer(Timer& timer, const std::shared_ptr<ITypeAlias>& args);
  // OnExpiredTimer as the delegate timers save.
  static TimerAlarm ExpiredAlarm();

  // One step of game time for the scheduled timer.
  void Tick(float gameDeltaTime);

 private:
  void Schedule();
  void DropTimer();
  void Feed(bool on);

  std::shared_ptr<ExpirationSettings> expirationSettings;
  std::shared_ptr<Timer> timer;
  std::shared_ptr<ExpirationStatusComponent> expirationStatusComponent;
  std::shared_ptr<ExpirationTicker> ticker;
  bool alarmAnnounced = false;
};

}  // namespace core
