/*
 * Registers the concrete transition handlers and the button that drives them, each under a text
 * name, so that scene data can ask for them by kind. The abstract TransitionHandler is left out,
 * since it has pure virtual methods and cannot be created.
 */
#include "framework/ui/transitions/TransitionKinds.h"

#include "framework/ui/transitions/AlphaTransition.h"
#include "framework/ui/transitions/ColorTransition.h"
#include "framework/ui/transitions/EffectModeTransition.h"
#include "framework/ui/transitions/FontMaterialTransition.h"
#include "framework/ui/transitions/MoveTargetTransition.h"
#include "framework/ui/transitions/SpriteSwapTransition.h"
#include "framework/ui/transitions/TintTransition.h"
#include "framework/ui/transitions/ToggleImageTransition.h"
#include "framework/ui/transitions/TransitionButton.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

void RegisterTransitionKinds(platform::SceneComponentKinds& kinds) {
  // The name is a separate string, so renaming a class does not change the name it is registered
  // under.
  kinds.Add<AlphaTransition>("AlphaTransition");
  kinds.Add<ColorTransition>("ColorTransition");
  kinds.Add<FontMaterialTransition>("FontMaterialTransition");
  kinds.Add<MoveTargetTransition>("MoveTargetTransition");
  kinds.Add<SpriteSwapTransition>("SpriteSwapTransition");
  kinds.Add<TintTransition>("TintTransition");
  kinds.Add<ToggleImageTransition>("ToggleImageTransition");
  kinds.Add<EffectModeTransition>("EffectModeTransition");
  kinds.Add<TransitionButton>("TransitionButton");
}

}  // namespace core
