#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Marks, in a template, where a palette colour is picked. No behaviour.
class PaletteColorPicker final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<PaletteColorPicker>(*this); }
};

}  // namespace core
