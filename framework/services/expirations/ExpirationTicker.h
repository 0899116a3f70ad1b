#pragma once

#include <memory>

#include "framework/services/time/IUpdatable.h"

namespace core {

class ExpirationController;

// Feeds an expiration controller's timer with game time. The time system holds it while the expiry
// runs; it holds its controller weakly, so a controller that is gone is simply not fed.
class ExpirationTicker final : public IUpdatable {
 public:
  explicit ExpirationTicker(std::weak_ptr<ExpirationController> controller) : controller(std::move(controller)) {}

  void OnUpdate(float gameDeltaTime) override;

 private:
  std::weak_ptr<ExpirationController> controller;
};

}  // namespace core
