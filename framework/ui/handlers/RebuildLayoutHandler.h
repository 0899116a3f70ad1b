#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace core {

// Hears the request to lay out its own rectangle at once.
class IRebuildLayoutHandler {
 public:
  virtual ~IRebuildLayoutHandler() = default;
  virtual void Rebuild() = 0;
};

// Lays out its own rectangle when asked.
class RebuildLayoutHandler final : public platform::EngineComponent, public platform::JsonFields, public IRebuildLayoutHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RebuildLayoutHandler>(*this); }

  void Rebuild() override {
    const auto object = GetSceneObject();
    if (const auto rectangle = object ? object->GetComponent<platform::RectTransform>() : nullptr)
      platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectangle);
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
};

}  // namespace core
