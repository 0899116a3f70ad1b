#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/generation/NameListsComponent.h"

namespace project {

// Puts the name lists on the creatures manager's blueprint; offers their texts to the localization tooling.
class NameListsComponentBuilder final : public core::ComponentBuilderOf<NameListsComponent>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
