#include "game/screens/LoadingPanel.h"

#include "framework/services/localization/Localization.h"
#include "framework/services/time/IProgress.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

// A context holds its object under the type it was given with: the interface or the shared progress.
std::shared_ptr<core::IProgress> ProgressOf(const core::UiContext& context) {
  if (auto progress = context.As<core::IProgress>()) return progress;
  return context.As<core::ManualProgress>();
}

}  // namespace

const std::shared_ptr<core::ManualProgress>& LoadingPanel::ManualProgress() {
  static const auto progress = std::make_shared<core::ManualProgress>();
  return progress;
}

void LoadingPanel::OnShow(const core::UiContext& context, core::TransitionMode) {
  const auto source = ProgressOf(context);
  const auto bar = progressBar.Get();
  if (const auto label = text.Get()) {
    label->SetEnabled(source != nullptr);
    if (core::Localization::Current() && !caption.localizationKey.empty()) label->SetText(caption.Localize({}));
  }
  if (!bar) return;
  if (source) {
    bar->GetSceneObject()->SetActive(true);
    bar->SetProgressSource(source, false);
  } else {
    bar->RemoveProgress();
    bar->GetSceneObject()->SetActive(false);
  }
}

void LoadingPanel::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  const auto bar = progressBar.Get();
  if (!bar) return;
  // The flow that hides the panel is over: its bar rises the rest of the way before it stops.
  if (bar->Source()) bar->SetProgressSource(Completed(), false);
  bar->RemoveProgress();
}

const std::shared_ptr<core::IProgress>& LoadingPanel::Completed() {
  static const std::shared_ptr<core::IProgress> completed = [] {
    auto progress = std::make_shared<core::ManualProgress>();
    progress->SetProgress(1, true);
    return progress;
  }();
  return completed;
}

void LoadingPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("progressBar", progressBar);
  visitor.Field("text", text);
  visitor.Field("caption", caption);
}

}  // namespace project
