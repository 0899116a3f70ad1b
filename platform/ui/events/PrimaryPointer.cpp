/*
 * Keeps the frame in which a press counts as fresh in one static, shared by all callers, so
 * repeated questions in that frame agree.
 */
#include "platform/ui/events/PrimaryPointer.h"

#include <cstdint>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

std::int64_t& PressedForFrame() {
  static std::int64_t frame = -1;
  return frame;
}

}  // namespace

void PrimaryPointer::Press() {
  // A press while the count is 10 stores 11, so the answer is true only at 11.
  if (Engine::Exists()) PressedForFrame() = Engine::Current().Time().FrameCount() + 1;
}

bool PrimaryPointer::WentDownThisFrame() { return Engine::Exists() && PressedForFrame() == Engine::Current().Time().FrameCount(); }

}  // namespace platform
