/*
 * Works out what is left of a frame: at 50 per second, 0.005 seconds after its start, 0.015
 * remain.
 */
#include "platform/sdl/FrameLimiter.h"

#include <algorithm>

namespace platform {

double FrameLimiter::FrameSeconds(int framesPerSecond) {
  return 1.0 / static_cast<double>(framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate);
}

double FrameLimiter::SecondsToWait(int framesPerSecond, double frameStart, double now) const {
  return std::max(0.0, FrameSeconds(framesPerSecond) - (now - frameStart));
}

}  // namespace platform
