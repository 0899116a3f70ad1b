#pragma once

namespace project {

// How full a bar of the hero's screens is: value / bound, kept between 0 and 1. A bound of 0 (a stat
// without a limit) and a ratio that is no number fill nothing, so a bar never divides by zero.
float BarFill(float value, float bound);

}  // namespace project
