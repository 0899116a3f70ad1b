#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/traits/BodyTypesSettings.h"

namespace project {

// Puts the body types on the body-type manager's blueprint; offers their names to the localization tooling.
class BodyTypesSettingsBuilder final : public core::ComponentBuilderOf<BodyTypesSettings>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
