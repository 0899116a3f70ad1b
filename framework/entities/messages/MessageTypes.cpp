#include "framework/entities/messages/MessageTypes.h"

#include "framework/entities/messages/DisposableController.h"
#include "framework/entities/messages/RxController.h"

namespace core {

void RegisterMessageTypes(TypeRegistry& registry) {
  registry.Add<RxController>();
  registry.Add<DisposableController>();
}

}  // namespace core
