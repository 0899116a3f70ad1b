/*
 * Finds the custom handler of a table row and ties the row's fields to their JSON names.
 */
#include "framework/services/signals/SignalEntry.h"

#include "framework/services/assets/AssetSystem.h"
#include "framework/services/signals/CustomSignalHandler.h"

namespace core {

std::shared_ptr<CustomSignalHandler> SignalEntry::CustomHandler() const {
  if (customSignalHandlerAsset) return customSignalHandlerAsset;
  // Without an asset system the id cannot be resolved, so the row has no handler for now; a later
  // call tries again.
  if (customSignalHandler.empty() || !AssetSystem::Instance()) return nullptr;
  return AssetSystem::GetObject<CustomSignalHandler>(customSignalHandler);
}

// customSignalHandlerAsset is not visited, so a directly set handler has to be assigned in code.
void SignalEntry::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("context", context);
  visitor.Field("status", status);
  visitor.Field("handlingType", handlingType);
  visitor.Field("entityPick", entityPick);
  visitor.Field("visualEffect", visualEffect);
  visitor.Field("uiNotification", uiNotification);
  visitor.Field("customSignalHandler", customSignalHandler);
}

}  // namespace core
