/*
 * Hides an element at once by deactivating its scene object, with no delay or animation.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/handlers/ElementHideHandler.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Deactivates the element's object.
class SimpleHideHandler final : public ElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SimpleHideHandler>(*this); }
  void OnHide(UIElement& element, TransitionMode) override {
    // The object comes from the element passed in, not from the object this handler sits on.
    if (const auto object = element.GetSceneObject()) object->SetActive(false);
  }
};

}  // namespace core
