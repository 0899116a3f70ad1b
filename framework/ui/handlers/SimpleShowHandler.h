/*
 * Shows an element at once by activating its scene object, with no delay or animation.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/handlers/ElementShowHandler.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Activates the element's object.
class SimpleShowHandler final : public ElementShowHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SimpleShowHandler>(*this); }
  void OnShow(UIElement& element, TransitionMode) override {
    // An object that is already active is not switched off first, so nothing on it restarts.
    if (const auto object = element.GetSceneObject()) object->SetActive(true);
  }
};

}  // namespace core
