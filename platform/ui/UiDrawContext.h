#pragma once

#include <optional>
#include <string>

#include "platform/ui/IUiRenderer.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPlacement.h"

namespace platform {

// What a graphic needs to draw itself: where it is, how canvas units map to pixels, the alpha and
// clip of everything above it.
struct UiDrawContext {
  IUiRenderer& renderer;
  UiPlacement placement;
  float pixelsPerUnit = 1;
  int screenHeight = 0;
  float alpha = 1;
  std::optional<Rect> clip;
  std::string source;

  // A canvas rectangle in screen pixels, y downwards.
  Rect ToPixels(const Rect& canvasRect) const {
    return {canvasRect.x * pixelsPerUnit, static_cast<float>(screenHeight) - canvasRect.YMax() * pixelsPerUnit,
            canvasRect.width * pixelsPerUnit, canvasRect.height * pixelsPerUnit};
  }
};

}  // namespace platform
