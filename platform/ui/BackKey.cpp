/*
 * Announces a back key press to subscribers at once and also records it for code that polls once
 * per frame.
 */
#include "platform/ui/BackKey.h"

#include "platform/engine/Engine.h"
#include "platform/reactive/Subject.h"

namespace platform {

namespace {

std::int64_t& PressedForFrame() {
  static std::int64_t frame = -1;
  return frame;
}

Subject<Unit>& Pressed() {
  static Subject<Unit> subject;
  return subject;
}

}  // namespace

void BackKey::Press() {
  // A press at frame count 41 stores 42, so WentDownThisFrame turns false by itself at 43.
  if (Engine::Exists()) PressedForFrame() = Engine::Current().Time().FrameCount() + 1;
  Pressed().OnNext(Unit{});
}

bool BackKey::WentDownThisFrame() {
  return Engine::Exists() && PressedForFrame() == Engine::Current().Time().FrameCount();
}

Observable<Unit> BackKey::OnPressed() { return Pressed().AsObservable(); }

}  // namespace platform
