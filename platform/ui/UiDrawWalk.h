#pragma once

namespace platform {

class IUiRenderer;

// Draws one frame of every root canvas, in sort order, to the renderer: depth first, each running
// graphic with the alpha of the canvas groups above it and the clip of the masks above it. Objects
// whose groups make them fully transparent draw nothing.
class UiDrawWalk {
 public:
  static void Draw(IUiRenderer& renderer);
};

}  // namespace platform
