#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"

namespace project {

// The breed of a pet; designer data of a pet blueprint. Offers its name's key and text to the
// localization tooling.
class BreedComponent final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::BreedComponent;
  static constexpr bool ReadOnly = true;

  BreedComponent() = default;
  explicit BreedComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  std::vector<std::string> LocalizationKeys() const { return {name.LocalizationKey()}; }
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return {name.LocalizationKeyValue()}; }

  core::LocalizableText name;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("name", name); }
};

}  // namespace project
