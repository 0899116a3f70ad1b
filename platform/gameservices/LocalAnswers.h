#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The local backends' shared steps: answers posted to the frame loop, and damaged data.
class LocalAnswers {
 public:
  // In the frame delayFrames later (at least the next one), never inside this call.
  static void Post(int delayFrames, std::function<void()> answer);
  // Cut to half, its last byte flipped: a transfer that went wrong.
  static std::vector<std::uint8_t> Damaged(std::vector<std::uint8_t> data);
};

}  // namespace platform
