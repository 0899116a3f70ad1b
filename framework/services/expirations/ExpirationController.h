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

// Keeps whether an entity's expiry runs and how long it has left, and tells the entity's main
// controller (an IExpiring) when it has expired. Run-time only; its alias is recorded on the entity.
class ExpirationController final : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ExpirationController;
  static constexpr std::string_view ExpirationTimerName = "ExpirationTimer";

  TypeAlias GetTypeAlias() const override { return Alias; }
  // Takes the entity's status component, added when absent.
  void SetEntity(const EntityPtr& entity) override;
  // Finds the expiry timer again by its name in the entity's timers record.
  void OnAfterLoaded() override;
  // The expiry stops running.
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

  void StartExpiration(ExpirationStarts expirationStarts);
  void CancelExpiration();

 private:
  std::shared_ptr<Timer> timer;
  std::shared_ptr<ExpirationStatusComponent> expirationStatusComponent;
};

}  // namespace core
