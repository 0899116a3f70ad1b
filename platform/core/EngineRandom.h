#pragma once

#include <memory>

#include "platform/core/IRandomRange.h"

namespace platform {

// The engine's one global random range, shared by every engine draw. Tests install a scripted one.
class EngineRandom {
 public:
  static IRandomRange& Range();
  // Replaces the global range; null puts back a fresh default one.
  static void Set(std::shared_ptr<IRandomRange> range);

 private:
  static std::shared_ptr<IRandomRange>& Current();
};

}  // namespace platform
