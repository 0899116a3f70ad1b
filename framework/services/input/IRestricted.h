#pragma once

namespace core {

// A component under an object that restricted input lets through, told when its object is allowed
// and when it is restricted again.
class IRestricted {
 public:
  virtual ~IRestricted() = default;
  virtual void OnAllowed() = 0;
  virtual void OnRestricted() = 0;
};

}  // namespace core
