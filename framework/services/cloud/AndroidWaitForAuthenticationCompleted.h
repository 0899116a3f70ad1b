#pragma once

#include "framework/services/cloud/AuthenticationWaitState.h"

namespace core {

// Waits for the first sign-in attempt of the application's Android controller to end.
class AndroidWaitForAuthenticationCompleted final : public AuthenticationWaitState {
 protected:
  const platform::ReactiveProperty<bool>* Completed() const override;
};

}  // namespace core
