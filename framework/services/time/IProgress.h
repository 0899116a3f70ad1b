#pragma once

namespace core {

// A fraction from 0 to 1 that something reports.
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual float Progress() const = 0;
};

}  // namespace core
