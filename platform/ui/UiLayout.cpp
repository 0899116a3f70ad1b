#include "platform/ui/UiLayout.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace platform {

namespace {

struct Stamp {
  std::int64_t frame = -1;
  int width = 0;
  int height = 0;
  const Engine* engine = nullptr;
};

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
  if (Engine::Exists())
    LastUpdate() = {Engine::Current().Time().FrameCount(), Screen::Width(), Screen::Height(), &Engine::Current()};
}

void UiLayout::Invalidate() { LastUpdate() = Stamp{}; }

void UiLayout::EnsureUpdated() {
  const Stamp& last = LastUpdate();
  if (Engine::Exists() && last.engine == &Engine::Current() && last.frame == Engine::Current().Time().FrameCount() &&
      last.width == Screen::Width() && last.height == Screen::Height())
    return;
  UpdateAll();
}

}  // namespace platform
