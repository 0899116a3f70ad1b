#pragma once

#include <memory>

namespace core {

// Called once per frame by the time system with the frame's seconds (game or real time).
class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void OnUpdate(float gameDeltaTime) = 0;
};

using UpdatablePtr = std::shared_ptr<IUpdatable>;

}  // namespace core
