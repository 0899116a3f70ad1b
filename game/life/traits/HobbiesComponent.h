#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the hobbies manager: one localized text whose value is a JSON array of the hobby
// names in that language. Lives in the blueprint.
class HobbiesComponent final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HobbiesComponent;
  static constexpr bool ReadOnly = true;
  HobbiesComponent() = default;
  explicit HobbiesComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Localizes the text in the current language and parses it into hobbies; a text that is no JSON
  // array of strings is logged and gives no hobbies.
  void Initialize();
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override {
    return {hobbiesLocalizableText.LocalizationKeyValue()};
  }

  core::LocalizableText hobbiesLocalizableText;
  // Filled by Initialize, never saved.
  std::vector<std::string> hobbies;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("hobbiesLocalizableText", hobbiesLocalizableText); }
};

}  // namespace project
