#pragma once

#include "framework/services/time/IProgress.h"

namespace core {

// A progress set by hand that only rises, unless forced.
class ManualProgress final : public IProgress {
 public:
  float Progress() const override { return progress; }
  void SetProgress(float value, bool force);

 private:
  float progress = 0;
};

}  // namespace core
