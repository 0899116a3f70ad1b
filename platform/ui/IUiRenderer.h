#pragma once

#include "platform/ui/DrawCommand.h"

namespace platform {

// Where the UI's draw walk sends one frame: the SDL back end draws it, tests record it.
class IUiRenderer {
 public:
  virtual ~IUiRenderer() = default;
  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  virtual void Draw(const DrawCommand& command) = 0;
  virtual void EndFrame() = 0;
};

}  // namespace platform
