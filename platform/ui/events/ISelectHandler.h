#pragma once

namespace platform {

// A component that hears when the event system selects its object (a press on it).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

}  // namespace platform
