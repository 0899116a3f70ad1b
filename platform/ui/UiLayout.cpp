/*
 * Runs the layout pass over the root canvases and remembers in one process-wide stamp what it ran
 * for, which EnsureUpdated checks to decide whether another pass is needed.
 */
#include "platform/ui/UiLayout.h"

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawnState.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace platform {

namespace {

// The defaults match no running engine, so after Invalidate the next EnsureUpdated makes a pass.
struct Stamp {
  std::int64_t frame = -1;
  int width = 0;
  int height = 0;
  const Engine* engine = nullptr;
  // The drawn state the last pass left, when one ran since the last Invalidate.
  std::optional<std::uint64_t> state;
};

std::uint64_t& PassCount() {
  static std::uint64_t passes = 0;
  return passes;
}

Stamp& LastUpdate() {
  static Stamp stamp;
  return stamp;
}

}  // namespace

void UiLayout::UpdateAll() {
  for (const auto& canvas : Canvas::RootCanvases()) {
    canvas->FitToScreen();
    if (const auto rect = canvas->GetSceneObject()->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
  ++PassCount();
  // Hashed after the pass, which may itself move rectangles: the stamp has to hold the state as
  // the pass left it. Without an engine nothing is stamped.
  if (Engine::Exists())
    LastUpdate() = {Engine::Current().Time().FrameCount(), Screen::Width(), Screen::Height(), &Engine::Current(),
                    UiDrawnState::Current()};
}

std::uint64_t UiLayout::Passes() { return PassCount(); }

void UiLayout::Invalidate() { LastUpdate() = Stamp{}; }

void UiLayout::EnsureUpdated() {
  Stamp& last = LastUpdate();
  if (Engine::Exists() && last.engine == &Engine::Current() && last.width == Screen::Width() &&
      last.height == Screen::Height()) {
    const std::int64_t frame = Engine::Current().Time().FrameCount();
    // A tree changed since the pass in this same frame is not noticed here.
    if (last.frame == frame) return;
    // A still screen: the trees are as the last pass left them.
    if (last.state && *last.state == UiDrawnState::Current()) {
      // Later calls in this frame then return above without hashing again.
      last.frame = frame;
      return;
    }
  }
  UpdateAll();
}

}  // namespace platform
