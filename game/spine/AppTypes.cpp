#include "game/spine/AppTypes.h"

#include "game/events/EventsTypes.h"
#include "game/life/LifeTypes.h"
#include "game/spine/SpineTypes.h"
#include "platform/ui/UiComponentKinds.h"

namespace project {

void UseAppTypes() {
  // Each layer adds the framework's registrars before its own, and the foundation's always run first.
  UseSpineTypes();
  UseLifeTypes();
  UseEventsTypes();
  platform::UiComponentKinds::Use();
}

}  // namespace project
