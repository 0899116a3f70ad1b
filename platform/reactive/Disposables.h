#pragma once

#include <functional>

#include "platform/reactive/IDisposable.h"

namespace platform {

class Disposables {
 public:
  // Runs the action on the first Dispose only.
  static Disposable Create(std::function<void()> action);
  // Does nothing when disposed.
  static Disposable Empty();
};

}  // namespace platform
