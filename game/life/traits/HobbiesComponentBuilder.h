#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/traits/HobbiesComponent.h"

namespace project {

// Puts the hobby names on the hobbies manager's blueprint; offers their text to the localization tooling.
class HobbiesComponentBuilder final : public core::ComponentBuilderOf<HobbiesComponent>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
