#pragma once

namespace core {

// The main controller of an entity that can expire: told when its expiry arrives.
class IExpiring {
 public:
  virtual ~IExpiring() = default;
  virtual void OnExpired() = 0;
};

}  // namespace core
