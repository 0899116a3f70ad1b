#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/ILocalizationKeysSource.h"

namespace core {

// The builder of a blueprint's description; it speaks for its component's key.
class DescriptionComponentBuilder final : public ComponentBuilderOf<DescriptionComponent>, public ILocalizationKeysSource {
 public:
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace core
