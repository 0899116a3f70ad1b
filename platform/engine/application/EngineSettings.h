#pragma once

namespace platform {

// The frame-loop settings the start-up chooses and the host honours: whether failed engine
// assertions raise, how many display refreshes a frame waits for (0: none) and the frame rate aimed
// at (-1: the platform's default).
class EngineSettings {
 public:
  static bool AssertionsRaise() { return assertionsRaise_; }
  static void SetAssertionsRaise(bool raise) { assertionsRaise_ = raise; }
  static int VSyncCount() { return vSyncCount_; }
  static void SetVSyncCount(int count) { vSyncCount_ = count; }
  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  static inline bool assertionsRaise_ = false;
  static inline int vSyncCount_ = 1;
  static inline int targetFrameRate_ = -1;
};

}  // namespace platform
