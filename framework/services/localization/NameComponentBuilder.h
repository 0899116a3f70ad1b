#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/NameComponent.h"

namespace core {

// The builder of a blueprint's name; it speaks for its component's key.
class NameComponentBuilder final : public ComponentBuilderOf<NameComponent>, public ILocalizationKeysSource {
 public:
  std::vector<std::string> LocalizationKeys() const { return component->LocalizationKeys(); }
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace core
