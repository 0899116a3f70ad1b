/*
 * Adds the two input components to the given kinds, each under a name that equals its class name.
 */
#include "framework/services/input/InputTypes.h"

#include "framework/services/input/InputController.h"
#include "framework/services/input/RestrictedInputModule.h"

namespace core {

void RegisterInputSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<InputController>("InputController");
  kinds.Add<RestrictedInputModule>("RestrictedInputModule");
}

}  // namespace core
