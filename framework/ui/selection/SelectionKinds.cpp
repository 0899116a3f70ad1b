/*
 * Ties each selection component to the kind name that stands for it in templates.
 */
#include "framework/ui/selection/SelectionKinds.h"

#include "framework/ui/selection/OnOffButton.h"
#include "framework/ui/selection/RadioButton.h"
#include "framework/ui/selection/RadioButtonsGroup.h"
#include "framework/ui/selection/RadioUiElementsGroup.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

void RegisterSelectionKinds(platform::SceneComponentKinds& kinds) {
  // The names are data, independent of the class names: changing one also means changing the
  // templates that use it.
  kinds.Add<RadioButton>("RadioButton");
  kinds.Add<RadioButtonsGroup>("RadioButtonsGroup");
  kinds.Add<RadioUiElementsGroup>("RadioUiElementsGroup");
  kinds.Add<OnOffButton>("OnOffButton");
}

}  // namespace core
