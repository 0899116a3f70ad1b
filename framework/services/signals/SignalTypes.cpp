/*
 * Registers the signal types in three separate places: the type registry, the component builders
 * and the scene components.
 */
#include "framework/services/signals/SignalTypes.h"

#include "framework/services/signals/ComplexEffectBehaviour.h"
#include "framework/services/signals/ExampleEffect.h"
#include "framework/services/signals/SignalsEffectsComponentBuilder.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "framework/services/signals/SimpleEffectBehavior.h"

namespace core {

void RegisterSignalTypes(TypeRegistry& registry) {
  registry.Add<SignalsHandlerController>();
  registry.Add<SignalsEffectsComponent>();
}

void RegisterSignalBuilders(ComponentBuilderKinds& kinds) { kinds.Add<SignalsEffectsComponentBuilder>(); }

// The names are plain strings, so renaming a class does not change the name it is registered
// under. A new effect class needs its own line here.
void RegisterSignalSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<SimpleEffectBehavior>("SimpleEffectBehavior");
  kinds.Add<ComplexEffectBehaviour>("ComplexEffectBehaviour");
  kinds.Add<ExampleEffect>("ExampleEffect");
}

}  // namespace core
