/*
 * Registers the concrete widgets as template kinds. ProgressBar, SelectionIndicator and
 * TweenElement are absent because they are abstract and cannot be instantiated; their subclasses
 * stand in the list instead.
 */
#include "framework/ui/widgets/WidgetKinds.h"

#include "framework/ui/widgets/DragBlocker.h"
#include "framework/ui/widgets/GradientTween.h"
#include "framework/ui/widgets/OnePixelLine.h"
#include "framework/ui/widgets/ParticlesElement.h"
#include "framework/ui/widgets/RotationPingPong.h"
#include "framework/ui/widgets/RotationTween.h"
#include "framework/ui/widgets/RoundedProgressBar.h"
#include "framework/ui/widgets/ScaleTween.h"
#include "framework/ui/widgets/SimpleSelectionIndicator.h"
#include "framework/ui/widgets/TweenAnimationsUIElement.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// A new widget needs both its include and a line here before templates can name it. The string,
// not the class, is what templates refer to, so it has to stay the same when a class is renamed.
void RegisterWidgetKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<ScaleTween>("ScaleTween");
  kinds.Add<RotationTween>("RotationTween");
  kinds.Add<RotationPingPong>("RotationPingPong");
  kinds.Add<GradientTween>("GradientTween");
  kinds.Add<TweenAnimationsUIElement>("TweenAnimationsUIElement");
  kinds.Add<ParticlesElement>("ParticlesElement");
  kinds.Add<RoundedProgressBar>("RoundedProgressBar");
  kinds.Add<SimpleSelectionIndicator>("SimpleSelectionIndicator");
  kinds.Add<OnePixelLine>("OnePixelLine");
  kinds.Add<DragBlocker>("DragBlocker");
}

}  // namespace core
