#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/life/pets/BreedComponent.h"

namespace project {

// Puts a pet's breed on its blueprint; offers the breed's name to the localization tooling.
class BreedComponentBuilder final : public core::ComponentBuilderOf<BreedComponent>, public core::ILocalizationKeysSource {
 public:
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace project
