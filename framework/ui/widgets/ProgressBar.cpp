/*
 * Samples the source into a target each frame, moves the shown value towards it and hands the
 * result to the subclass's SetValue. The component switches itself off when nothing is left to
 * follow.
 */
#include "framework/ui/widgets/ProgressBar.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace core {

void ProgressBar::SetProgressSource(std::shared_ptr<IProgress> progressSource, bool reversed) {
  source = std::move(progressSource);
  reverse = reversed;
  SetEnabled(true);
  ShowSource();
}

void ProgressBar::RemoveProgress() {
  // A source that moved since the last frame leaves its last value to rise to.
  if (source && hasShown) {
    const float progress = source->Progress();
    target = reverse ? 1 - progress : progress;
  }
  source = nullptr;
  if (!hasShown || shown >= target) SetEnabled(false);
}

void ProgressBar::OnFrameUpdate() { ShowSource(); }

void ProgressBar::ShowSource() {
  if (source) {
    const float progress = source->Progress();
    target = reverse ? 1 - progress : progress;
  } else if (!hasShown) {
    return;
  }
  // With a fillSpeed of 0.5 and a frame of 0.1 seconds, a shown 0.2 rises to 0.25 on its way to
  // 0.8; the min keeps the last step from overshooting.
  if (fillSpeed <= 0 || !hasShown || target < shown)
    shown = target;
  else
    shown = std::min(target, shown + fillSpeed * platform::Engine::Current().Time().UnscaledDeltaTime());
  hasShown = true;
  SetValue(shown);
  if (!source && shown >= target) SetEnabled(false);
}

}  // namespace core
