#include "framework/services/time/FixedTotalTimeWrapper.h"

#include <algorithm>
#include <cmath>

namespace core {

float FixedTotalTimeWrapper::Progress() const {
  if (!timer || !timer->IsActive()) return 1;
  const double fraction = timer->TimeLeft().TotalSeconds() / totalTime.TotalSeconds();
  // A total of zero with nothing left gives no number: nothing is left to run.
  if (std::isnan(fraction)) return 0;
  return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

}  // namespace core
