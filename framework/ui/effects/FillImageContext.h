#pragma once

#include <memory>

#include "platform/engine/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace core {

// What a fill-image effect is played with: the world point, the seconds to fill in and the canvas
// rectangle it is placed on.
struct FillImageContext {
  platform::Vector3 point;
  float time = 0;
  std::shared_ptr<platform::RectTransform> canvas;
};

}  // namespace core
