#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "game/events/households/HouseholdVariant.h"
#include "platform/core/JsonFields.h"

namespace project {

// A household's variants, a lower index being the fallback when a higher one cannot be paid, and the
// variant tried first when the household is switched on. Lives in the blueprint.
class HouseholdSettings final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HouseholdSettings;
  static constexpr bool ReadOnly = true;
  HouseholdSettings() = default;
  explicit HouseholdSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Every variant's name, in order.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;
  // The rules the loader cannot refuse: at least one variant, the first one free (so the downward
  // search always ends on one), a default index inside the list, and every effect read.
  void CheckData(std::vector<std::string>& problems) const;

  std::vector<HouseholdVariant> householdVariants;
  std::int32_t defaultIndex = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("householdVariants", householdVariants);
    visitor.Field("defaultIndex", defaultIndex);
  }
};

}  // namespace project
