#pragma once

namespace platform {

// The source of real time: seconds from a fixed start.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;
};

}  // namespace platform
