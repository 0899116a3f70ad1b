/*
 * Registers the screen manager and two button components, each under its class name as a string,
 * which a class rename would leave unchanged.
 */
#include "framework/ui/screens/ScreenKinds.h"

#include "framework/ui/screens/HideInvoker.h"
#include "framework/ui/screens/ShowElementsButton.h"
#include "framework/ui/screens/UiManager.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

void RegisterScreenKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<UiManager>("UiManager");
  kinds.Add<ShowElementsButton>("ShowElementsButton");
  kinds.Add<HideInvoker>("HideInvoker");
}

}  // namespace core
