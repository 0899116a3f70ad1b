/*
 * Stores a new progress when it is higher or forced.
 */
#include "framework/services/progress/ManualProgress.h"

namespace core {

void ManualProgress::SetProgress(float value, bool force) {
  // At 0.5, a value of 0.25 is dropped unless forced.
  if (force || value > progress) progress = value;
}

}  // namespace core
