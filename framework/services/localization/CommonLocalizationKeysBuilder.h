#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/ILocalizationKeysSource.h"

namespace core {

// The builder of the shared words on the localization blueprint; it speaks for their keys.
class CommonLocalizationKeysBuilder final : public ComponentBuilderOf<CommonLocalizationKeys>, public ILocalizationKeysSource {
 public:
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override { return component->LocalizationKeyValue(); }
};

}  // namespace core
