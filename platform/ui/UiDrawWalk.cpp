/*
 * Turns the canvas trees into draw calls: the layout is brought up to date first, then the
 * graphics of each tree draw between one BeginFrame and one EndFrame.
 */
#include "platform/ui/UiDrawWalk.h"

#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IUiRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiTreeWalk.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace platform {

void UiDrawWalk::Draw(IUiRenderer& renderer) {
  UiLayout::EnsureUpdated();
  renderer.BeginFrame(Screen::Width(), Screen::Height());
  for (const auto& canvas : Canvas::RootCanvases()) {
    const float scale = canvas->ScaleFactor();
    UiTreeWalk::Visit(*canvas, [&](const UiNode& node) {
      // Leaves this node alone undrawn: the walk goes on to its children, whose own group may
      // ignore the parent groups.
      if (node.group.alpha <= 0) return;
      const auto graphics = ExecuteEvents::Handlers<Graphic>(*node.object);
      if (graphics.empty()) return;
      UiDrawContext context{renderer, node.placement, scale, Screen::Height(), node.group.alpha, std::nullopt,
                            SceneObjectPath::Of(*node.object)};
      if (node.clip) {
        // An empty clip shows nothing, unlike a missing one, which leaves the graphic unclipped.
        if (node.clip->IsEmpty()) return;
        context.clip = context.ToPixels(*node.clip);
      }
      for (const auto& graphic : graphics) graphic->Draw(context);
    });
  }
  renderer.EndFrame();
}

}  // namespace platform
