#include "game/spine/AppTypes.h"

#include "game/spine/SpineTypes.h"
#include "platform/ui/UiComponentKinds.h"

namespace project {

void UseAppTypes() {
  // The spine adds the framework's registrars before its own, and the foundation's always run first.
  UseSpineTypes();
  platform::UiComponentKinds::Use();
}

}  // namespace project
