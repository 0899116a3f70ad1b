#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/relations/RelationSettings.h"

namespace project {

// Puts a relation kind's settings on its blueprint; offers its names to the localization tooling.
class RelationSettingsBuilder final : public core::ComponentBuilderOf<RelationSettings>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
