#pragma once

#include <chrono>

#include "platform/engine/time/IClock.h"

namespace platform {

// The machine's monotonic clock, counted from the clock's creation.
class SteadyClock final : public IClock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
