/*
 * Delays answers through the engine's frame scheduler and spoils data on request.
 */
#include "platform/gameservices/LocalAnswers.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace platform {

void LocalAnswers::Post(int delayFrames, std::function<void()> answer) {
  Engine::Current().Scheduler().AfterFrames(std::max(1, delayFrames), std::move(answer));
}

std::vector<std::uint8_t> LocalAnswers::Damaged(std::vector<std::uint8_t> data) {
  // Five bytes become two, the second inverted; one byte becomes none.
  data.resize(data.size() / 2);
  if (!data.empty()) data.back() ^= 0xFF;
  return data;
}

}  // namespace platform
