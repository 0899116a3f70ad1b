#pragma once

#include <memory>

namespace core {

// A token whose presence among the time system's blockers keeps game time paused.
class ITimeBlocker {
 public:
  virtual ~ITimeBlocker() = default;
};

using TimeBlockerPtr = std::shared_ptr<ITimeBlocker>;

}  // namespace core
