#include "game/spine/AppTypes.h"

#include "framework/services/ServiceTypes.h"

namespace project {

void UseAppTypes() {
  // The services add the entity framework's registrars, and the foundation's always run first.
  core::UseServiceTypes();
}

}  // namespace project
