#include "framework/ui/widgets/ProgressBar.h"

namespace core {

void ProgressBar::SetProgressSource(std::shared_ptr<IProgress> progressSource, bool reversed) {
  source = std::move(progressSource);
  reverse = reversed;
  SetEnabled(true);
  ShowSource();
}

void ProgressBar::RemoveProgress() {
  SetEnabled(false);
  source = nullptr;
}

void ProgressBar::OnFrameUpdate() { ShowSource(); }

void ProgressBar::ShowSource() {
  if (!source) return;
  const float progress = source->Progress();
  SetValue(reverse ? 1 - progress : progress);
}

}  // namespace core
