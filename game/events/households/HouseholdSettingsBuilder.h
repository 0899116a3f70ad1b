#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/events/households/HouseholdSettings.h"

namespace project {

// Puts a household's variants on its blueprint; offers their names to the localization tooling.
class HouseholdSettingsBuilder final : public core::ComponentBuilderOf<HouseholdSettings>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
