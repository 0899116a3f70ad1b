#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/social/SexOrientationsSettings.h"

namespace project {

// Puts the orientation names on the manager's blueprint; offers them to the localization tooling.
class SexOrientationsSettingsBuilder final : public core::ComponentBuilderOf<SexOrientationsSettings>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
