#pragma once

#include <functional>

namespace core {

// What the framework asks of the game cycle above it: saving allowed again (a tutorial scenario that
// is forced to end may have forbidden it). The game's root installs the action; without it nothing
// happens.
class SavePermission {
 public:
  using AllowAction = std::function<void()>;

  static void SetAllowAction(AllowAction action);
  static void Allow();
};

}  // namespace core
