#pragma once

namespace core {

// The order in which an entity's further controllers are disabled, highest first; ties keep link order.
// Subscriptions are disposed first and the message hub goes last, so nothing hears a half-disabled entity.
struct DisablePriority {
  static constexpr int DisposableController = 100;
  static constexpr int EntityLogic = 99;
  static constexpr int EntityBehaviour = 98;
  static constexpr int SignalsHandlerController = 95;
  static constexpr int Default = 50;
  static constexpr int RxController = 0;
};

}  // namespace core
