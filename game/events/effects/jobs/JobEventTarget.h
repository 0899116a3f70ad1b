#pragma once

#include <string>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"

namespace project {

// The rule the kinds acting on a hero's job event share: the event instance carries the job under
// Job, so the effect must be aimed at the event itself (Invoker).
class JobEventTarget {
 public:
  static void Check(core::TypeAlias targetAlias, std::vector<std::string>& problems);
};

}  // namespace project
