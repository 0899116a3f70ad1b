#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "game/life/creatures/Gender.h"
#include "game/life/social/SexOrientation.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the orientations manager: the name of each orientation for each gender. Lives in
// the blueprint.
class SexOrientationsSettings final : public core::Component, public core::ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SexOrientationsSettings;
  static constexpr bool ReadOnly = true;
  SexOrientationsSettings() = default;
  explicit SexOrientationsSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The female text for Female, the male text for any other gender; Unknown logs
  // "Something went wrong." and gives the hetero male text.
  std::string Name(SexOrientation orientation, Gender gender) const;
  // The six texts in field order.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  core::LocalizableText heteroMaleLocalizableText;
  core::LocalizableText heteroFemaleLocalizableText;
  core::LocalizableText gayMaleLocalizableText;
  core::LocalizableText gayFemaleLocalizableText;
  core::LocalizableText biMaleLocalizableText;
  core::LocalizableText biFemaleLocalizableText;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("heteroMaleLocalizableText", heteroMaleLocalizableText);
    visitor.Field("heteroFemaleLocalizableText", heteroFemaleLocalizableText);
    visitor.Field("gayMaleLocalizableText", gayMaleLocalizableText);
    visitor.Field("gayFemaleLocalizableText", gayFemaleLocalizableText);
    visitor.Field("biMaleLocalizableText", biMaleLocalizableText);
    visitor.Field("biFemaleLocalizableText", biFemaleLocalizableText);
  }
};

}  // namespace project
