#pragma once

#include <memory>

#include "framework/services/localization/LocalizableText.h"
#include "framework/services/progress/ManualProgress.h"
#include "framework/ui/elements/UIElement.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"

namespace core {
class IProgress;
}

namespace project {

// The panel of the loading screen. Shown with a progress source as its context (the sequences pass the
// shared loading progress), it shows its caption and its bar following that source; shown with anything
// else, neither. Hidden, the bar drops its source, rising first to full if it followed one (the flow
// is done; its last step may be short of 1), so the screen's hide should wait that long. The first show comes before the start-up has made
// the localization: the label keeps its own text until a show finds the localization.
// Designer fields: "progressBar", "text" (paths), "caption" (the label's localizable text).
class LoadingPanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  LoadingPanel() = default;
  LoadingPanel(const LoadingPanel& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        progressBar(other.progressBar),
        text(other.text),
        caption(other.caption) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LoadingPanel>(*this); }

  platform::SceneReference<core::ProgressBar> progressBar;
  platform::SceneReference<platform::Text> text;
  core::LocalizableText caption;

  // A progress of the panel's own, made on first use; the sequences drive SetLoadingProgressState's.
  static const std::shared_ptr<core::ManualProgress>& ManualProgress();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Optional("progressBar", progressBar);
    visitor.Optional("text", text);
  }

 protected:
  // A progress at 1 that a bar rises to when its flow is done.
  static const std::shared_ptr<core::IProgress>& Completed();

  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
