/*
 * Switches an entity's expiry flag and answers how long is left and which main controller can
 * expire. SetEntity caches the status component and OnAfterLoaded the timer; the flag and time
 * methods work on those caches.
 */
#include "framework/services/expirations/ExpirationController.h"

#include <typeinfo>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/time/TimersComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

void ExpirationController::SetEntity(const EntityPtr& entity) {
  EntityController::SetEntity(entity);
  // A component already on the entity is reused, so its flag is kept; a null entity clears the
  // cache.
  expirationStatusComponent = entity ? entity->GetOrAdd<ExpirationStatusComponent>() : nullptr;
}

void ExpirationController::OnAfterLoaded() {
  const auto timers = e ? e->Get<TimersComponent>() : nullptr;
  // Without a timers record the timer becomes null, and TimeTillExpired then answers the largest
  // span.
  timer = timers ? timers->Find(ExpirationTimerName) : nullptr;
}

void ExpirationController::Disable() { SetIsActive(false); }

void ExpirationController::SetIsActive(bool value) {
  // Before an entity is set there is no component, so the call has no effect.
  if (expirationStatusComponent) expirationStatusComponent->isActive = value;
}

TimeSpan ExpirationController::TimeTillExpired() const { return timer ? timer->TimeLeft() : TimeSpan::MaxValue(); }

std::shared_ptr<IExpiring> ExpirationController::Expiring() const {
  if (!e) return nullptr;
  const MainControllerPtr main = EntityBindingsUtility::ExistingMainController(*e);
  if (!main) return nullptr;
  auto expiring = std::dynamic_pointer_cast<IExpiring>(main);
  if (!expiring) {
    // typeid on a reference gives the dynamic type, so the message names the concrete controller
    // class.
    const IMainController& found = *main;
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(found)), platform::TypeNameOf<IExpiring>()));
  }
  return expiring;
}

void ExpirationController::StartExpiration(ExpirationStarts) { SetIsActive(true); }

void ExpirationController::CancelExpiration() { SetIsActive(false); }

}  // namespace core
