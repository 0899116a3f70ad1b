#pragma once

#include <memory>

#include "framework/ui/effects/FillImageContext.h"
#include "framework/ui/effects/VisualEffectOf.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/camera/Camera.h"

namespace core {

// An image filling up over a world point, placed on a canvas rectangle by the point's place on the
// screen; it does not stop by itself. Designer fields: "fillImage" (a path), "releaseOnStop" (true).
class FillImageEffect final : public VisualEffectOf<FillImageContext> {
 public:
  FillImageEffect() = default;
  // Settings only.
  FillImageEffect(const FillImageEffect& other)
      : VisualEffectOf<FillImageContext>(other), fillImage(other.fillImage), releaseOnStop(other.releaseOnStop) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FillImageEffect>(*this); }

  platform::SceneReference<platform::Image> fillImage;
  bool releaseOnStop = true;

  using VisualEffectOf<FillImageContext>::Play;
  void Play(const FillImageContext& context) override;
  void Stop() override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("fillImage", fillImage); }

 protected:
  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Place();

  float time = 0;
  float elapsedTime = 0;
  platform::Vector3 position;
  platform::ObjectHandle<platform::Camera> mainCamera;
  platform::ObjectHandle<platform::RectTransform> worldEffectsRoot;
};

}  // namespace core
