#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Marks, in a template, where a colour of the colour library is picked. No behaviour.
class LibraryColorPicker final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LibraryColorPicker>(*this); }
};

}  // namespace core
