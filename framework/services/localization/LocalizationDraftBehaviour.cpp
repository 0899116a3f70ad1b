/*
 * Hands the designer's fixed tokens to the current localization system.
 */
#include "framework/services/localization/LocalizationDraftBehaviour.h"

#include "framework/services/localization/Localization.h"

namespace core {

void LocalizationDraftBehaviour::RegisterDraftTokens() const {
  const auto system = Localization::Current();
  if (!system) return;
  // Registers copies, so later edits to the list have no effect until this runs again.
  for (const ImmutableToken& token : tokens) system->RegisterToken(std::make_shared<ImmutableToken>(token));
}

}  // namespace core
