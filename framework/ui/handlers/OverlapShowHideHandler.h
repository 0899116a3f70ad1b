#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/handlers/RendererExtensions.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"
#include "platform/ui/RectTransform.h"

namespace core {

// While its element shows, switches particle objects on in the frames where the element's rectangle
// overlaps the frame and off in the others (a scrolled card keeps its effect inside the view); the
// hide switches them off. Designer fields: "particles" (paths), "rectTransform", "frame" (paths).
class OverlapShowHideHandler final : public platform::EngineComponent,
                                     public platform::JsonFields,
                                     public platform::ITemplateReferences,
                                     public IElementShowHandler,
                                     public IElementHideHandler {
 public:
  OverlapShowHideHandler() = default;
  // Settings only: the copy has no subscription of its own yet.
  OverlapShowHideHandler(const OverlapShowHideHandler& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::ITemplateReferences(other),
        IElementShowHandler(other), IElementHideHandler(other), particles(other.particles), rectTransform(other.rectTransform),
        frame(other.frame) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<OverlapShowHideHandler>(*this); }

  std::vector<platform::SceneReference<platform::SceneObject>> particles;
  platform::SceneReference<platform::RectTransform> rectTransform;
  platform::SceneReference<platform::RectTransform> frame;

  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
  void OnDestroyed() override { EndSubscription(); }

 private:
  void Check();
  void SetParticlesActive(bool active);
  void EndSubscription();

  RendererExtensions::Corners worldCorners{};
  platform::Disposable sub;
};

}  // namespace core
