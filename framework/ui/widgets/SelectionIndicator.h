#pragma once

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Shows how many pages there are and which one is selected.
class SelectionIndicator : public platform::EngineComponent, public platform::JsonFields {
 public:
  virtual void SetTotal(int total) = 0;
  virtual void SetSelected(int index) = 0;
};

}  // namespace core
