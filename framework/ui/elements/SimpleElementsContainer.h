#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"

namespace core {

// An element that is only its handlers: showing and hiding it runs them and nothing else.
class SimpleElementsContainer final : public UIElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<SimpleElementsContainer>(*this);
  }

 protected:
  void OnShow(const UiContext&, TransitionMode) override {}
};

}  // namespace core
