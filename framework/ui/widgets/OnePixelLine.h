#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace core {

// Keeps its rectangle one physical pixel high on a canvas laid out for a reference height of 1920.
class OnePixelLine final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<OnePixelLine>(*this); }

 protected:
  void OnStarted() override {
    const auto rectangle = GetSceneObject()->GetComponent<platform::RectTransform>();
    if (rectangle && platform::Screen::Height() > 0)
      rectangle->SetSizeWithCurrentAnchors(platform::Axis::Vertical, 1920.0f / static_cast<float>(platform::Screen::Height()));
  }
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
};

}  // namespace core
