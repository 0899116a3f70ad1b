/*
 * Enters the effect components, their managers and their helpers in the scene-component registry
 * under fixed names; the UI type setup calls it together with the other groups.
 */
#include "framework/ui/effects/EffectKinds.h"

#include "framework/ui/effects/AngrySmileEffect.h"
#include "framework/ui/effects/EffectClickHandler.h"
#include "framework/ui/effects/EffectsManager.h"
#include "framework/ui/effects/FillImageEffect.h"
#include "framework/ui/effects/FillImageEffectV2.h"
#include "framework/ui/effects/MoveByWaypointsEffect.h"
#include "framework/ui/effects/SimpleParticlesEffect.h"
#include "framework/ui/effects/StickyEffect.h"
#include "framework/ui/effects/TweenAnimationActivator.h"
#include "framework/ui/effects/VzhuhEffect.h"
#include "framework/ui/effects/WorldSpaceEffects.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// Add is given the class itself, so a new kind needs its header included above as well as a line
// here.
void RegisterEffectKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<EffectsManager>("EffectsManager");
  kinds.Add<WorldSpaceEffects>("WorldSpaceEffects");
  kinds.Add<VzhuhEffect>("VzhuhEffect");
  kinds.Add<SimpleParticlesEffect>("SimpleParticlesEffect");
  kinds.Add<MoveByWaypointsEffect>("MoveByWaypointsEffect");
  // The two fill effects are separate kinds, so a template chooses between them by name.
  kinds.Add<FillImageEffect>("FillImageEffect");
  kinds.Add<FillImageEffectV2>("FillImageEffectV2");
  kinds.Add<AngrySmileEffect>("AngrySmileEffect");
  kinds.Add<StickyEffect>("StickyEffect");
  kinds.Add<EffectClickHandler>("EffectClickHandler");
  kinds.Add<TweenAnimationActivator>("TweenAnimationActivator");
}

}  // namespace core
