#pragma once

namespace platform {

// Paces a frame loop to a frame rate: after each frame, how long to sleep so frames start no more
// often than the rate allows. A frame that ran late is not made up for with a burst.
class FrameLimiter {
 public:
  static constexpr int DefaultFrameRate = 60;

  // Seconds to wait before the next frame, given when the last frame started and the time now.
  double SecondsToWait(int framesPerSecond, double frameStart, double now) const;
  static double FrameSeconds(int framesPerSecond);
};

}  // namespace platform
