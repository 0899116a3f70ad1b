/*
 * Passes each update to the controller if it still exists; the locked pointer keeps it alive
 * during Tick.
 */
#include "framework/services/expirations/ExpirationTicker.h"

#include "framework/services/expirations/ExpirationController.h"

namespace core {

void ExpirationTicker::OnUpdate(float gameDeltaTime) {
  if (const auto fed = controller.lock()) fed->Tick(gameDeltaTime);
}

}  // namespace core
