#pragma once

#include <functional>
#include <memory>

#include "framework/ui/handlers/IBackButtonHandler.h"

namespace core {

// The way from the handlers to the back-button stack that the input controller keeps: it installs
// its add and remove operations here. Until then the calls do nothing.
class BackButtonHandlers {
 public:
  using Operation = std::function<void(const std::shared_ptr<IBackButtonHandler>&)>;

  static void Install(Operation add, Operation remove);
  static void Uninstall();
  static void Add(const std::shared_ptr<IBackButtonHandler>& handler);
  static void Remove(const std::shared_ptr<IBackButtonHandler>& handler);
};

}  // namespace core
